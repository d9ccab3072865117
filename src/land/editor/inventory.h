#pragma once

#include <array>
#include <vector>

#include "core/data/table_records.h"
#include "platform/scene/component.h"

namespace zorvers {

class Image;
class Text;
class Toggle;
class Tween;

/// The editor's drawer of items to place.
class Inventory : public Component {
public:
    static constexpr int kTabs = 6, kRarities = 4;
    /// Also the keys of their titles.
    static constexpr std::string_view kTabNames[kTabs] = {"platform", "rarity1", "rarity2",
                                                          "rarity3",  "rarity4", "decorative"};

    static inline Ref<Inventory> instance;

    Ref<Object> inventoryButtonTemplate;
    /// The sliding panel.
    Ref<Object> dialog;
    std::array<Ref<Toggle>, kTabs> toggleButtons;
    /// Each is the content of a scroll view.
    std::array<Ref<Object>, kTabs> contents;
    Ref<Object> RarityCountsHolder;
    std::array<Ref<Text>, kRarities> RarityCounts;
    std::array<Ref<Image>, kRarities> RarityIcon;
    /// The tutorial's card that shows how to drag.
    Ref<Object> DragingCard;

    void Show();
    void Hide();
    void CategorySelected(int tab);
    /// At most one card shows its buttons.
    void ShowItemActions(Ref<Object> holder);
    static bool CountAvailable(ItemRarity rarity);
    void ShowDragingCard(Ref<Object> card);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void Slide(bool in);
    void Reset();
    void LoadItems();
    void FillContents(int tab);
    void InLearningStatus();

    bool inventoryLoaded = false;
    Ref<Object> selectedActionHolder;
    /// Set while it closes.
    Ref<Tween> deactivation;
};

}  // namespace zorvers
