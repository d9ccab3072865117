#pragma once

#include "core/data/enums.h"
#include "platform/scene/component.h"

namespace zorvers {

class Image;

/// The badge over a trap, on the root of the template "Prefabs/UI/ItemInfo".
class ItemInfo : public Component {
public:
    Ref<Image> BG;

    void Init(int level, int trapElixir, ItemRarity rarity);
    void ChangeLevelVisual(int level);
};

}  // namespace zorvers
