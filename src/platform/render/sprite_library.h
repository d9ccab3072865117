#pragma once

#include "platform/render/sprite.h"

namespace zorvers {

struct Sprite::Data {
    std::string path;
    Vec2 size;
    Insets border;
    std::shared_ptr<Texture> texture;
};

/// The sprites that the build has made from assets/sprites.
std::vector<Sprite::Data> ListDrawnSprites();
/// The sprites that assets/icons describes as pictures of models.
std::vector<Sprite::Data> ListModelIcons();

}  // namespace zorvers
