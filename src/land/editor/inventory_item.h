#pragma once

#include "castle/trap_tile.h"
#include "platform/ui/pointer.h"

namespace zorvers {

class ScrollView;

/// One card of the inventory. Dragged out to the left, or used, it buys its item and puts it on the land.
class InventoryItem : public TrapTile, public PointerHandler {
public:
    Ref<LocalizeText> Name, UpgradeButtonText;
    Ref<Image> PriceIcon, UpgradeButtonImage;
    Ref<Text> Price, Damage;
    Ref<Object> DamageHolder, ActionHolder;
    /// Covers it while its rarity is at the limit.
    Ref<Object> Disabled;

    void Init(const itemsClass& record);
    void LoadUpgradeStuff();
    void OnClickedUseItem() { InsertItem(false); }
    void OnClickedUpgrade();

    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override { pressed = false; }
    void OnPointerClick(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    bool TakesDrags() const override { return true; }
    void OnDragPossible(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    void OnLateUpdate() override;
    ScrollView& Scroller() const;
    void InsertItem(bool dragged);
    bool PayforBuild();

    bool pressed = false, wasDragged = false;
};

}  // namespace zorvers
