#pragma once

#include "core/data/enums.h"
#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace zorvers {

class Image;
class Item;
class LocalizeText;

/// The badge over a trap, with its level and its elixir. It is on the root of the template "Prefabs/UI/ItemInfo".
class ItemInfo : public Component {
public:
    Ref<Image> BG, ItemLevelBG;
    Ref<LocalizeText> txtLevel;
    /// The bubble.
    Ref<Object> ElixirTransform;
    /// What it is about to collect, and then what is left in the trap.
    int elixir = 0;
    bool Collectable = false;

    void Init(int level, int trapElixir, ItemRarity rarity);
    void ChangeLevelVisual(int level);
    void ShowCollectedUI(bool collectAll);
    void OnBubbleClicked();

private:
    void ShowLabel(std::string_view key, Color color, float height);

    Ref<Item> item;
};

}  // namespace zorvers
