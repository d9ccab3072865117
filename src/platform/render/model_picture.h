#pragma once

#include <string>

#include "platform/render/texture.h"

namespace zorvers {

/// The shapes of a model in their rest pose, framed to fill a transparent picture. It makes no objects.
struct ModelPicture {
    std::string model;
    int variant = 1;
    /// Degrees: how far the viewer walks round from the model's front (+z) towards its +x, and how far they look down.
    Vec2 angle{25, 12};
    /// Frames this node and those under it; empty for the whole model.
    std::string node;
    float zoom = 1;
    Vec2 size{256};

    /// Premultiplied.
    Bitmap Draw() const;
};

}  // namespace zorvers
