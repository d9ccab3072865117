/*
 * Drives one inventory card, from its texts to buying and placing its item. A tap arrives through
 * OnPointerClick, a pull to the left through OnPointerExit and the Use button through
 * OnClickedUseItem; all can end in InsertItem, which checks the rarity limit, takes the payment,
 * adds the item to the wall, hands it to Defense and closes the drawer. Drags are also passed on
 * to the surrounding ScrollView, so the list still scrolls under the cards. Init must run first,
 * since the other methods read the item it loads.
 */
#include "land/editor/inventory_item.h"

#include "core/data/database.h"
#include "core/data/number_format.h"
#include "core/data/user_data.h"
#include "core/services/analytics.h"
#include "core/services/audio_manager.h"
#include "core/services/localization_manager.h"
#include "core/ui/dialog_message.h"
#include "core/ui/localize_text.h"
#include "land/editor/defense.h"
#include "land/editor/inventory.h"
#include "land/item.h"
#include "land/wall.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "rewards/dialog_pay_gem.h"
#include "rewards/dialog_unlock.h"
#include "shop_social/shop.h"
#include "tutorial/tutorial_manager.h"

namespace zorvers {
namespace {

bool InDesignLesson() {
    return TutorialManager::instance && TutorialManager::CurrentTutorialState == TutorialStates::DefenseDesign;
}

}  // namespace

void InventoryItem::Init(const itemsClass& record) {
    // Must come first: the lines below read the item that this loads, not the record passed in.
    ShowItem(record.id);
    Name->SetTranslateText(item.name);
    Price->SetText(GroupedNumber(item.build_price));
    PriceIcon->sprite = Database::GetIcon(NameOf(item.build_type));
    const bool hasRarity = item.rarity_type != ItemRarity::none;
    UpgradeStuff->SetActive(hasRarity);
    DamageHolder->SetActive(hasRarity);
    LoadUpgradeStuff();
}

void InventoryItem::LoadUpgradeStuff() {
    // Set before the early return, so the cover is also right for cards without a rarity or
    // without unlock data.
    Disabled->SetActive(!Inventory::CountAvailable(item.rarity_type));
    const itemUnlockClass* card = UserData::GetItemUnlockInfo(item.id);
    if (item.rarity_type == ItemRarity::none || !card) return;
    ShowItem(item.id);
    ShowOwnedLevel();
    // Levels count from 1 and the table from 0. With ten entries, level 3 reads index 2, level 0
    // reads index 0 and level 12 reads the last, index 9.
    Damage->SetText(GroupedNumber(item.damage.at(Clamp(card->level, 1, std::ssize(item.damage)) - 1)));
    UpgradeButtonText->SetTranslateText(upgradeAvailable ? "upgrade" : "info");
    UpgradeButtonImage->sprite = Database::GetButton(upgradeAvailable ? "green" : "blue");
}

void InventoryItem::OnLateUpdate() { item.PriceInfoCheck(Price); }

void InventoryItem::OnClickedUpgrade() { DialogUnlock::Show(item, true); }

void InventoryItem::OnPointerDown(const PointerEvent&) {
    pressed = true;
    wasDragged = false;
}

void InventoryItem::OnPointerClick(const PointerEvent&) {
    // A click can still follow a drag that ends on the card, and scrolling the list must not buy
    // or open anything.
    if (wasDragged) return;
    // The design lesson shows how to drag the card out; a new player taps it first, and that does the lesson's work
    // at once rather than nothing.
    if (InDesignLesson() || item.rarity_type == ItemRarity::none)
        InsertItem(false);
    else
        Inventory::instance->ShowItemActions(ActionHolder);
}

// The card takes drags itself, so without this forwarding a list could not be scrolled by pulling
// at its cards.
ScrollView& InventoryItem::Scroller() const { return *Owner().GetInParent<ScrollView>(); }
void InventoryItem::OnDragPossible(const PointerEvent& event) { Scroller().OnDragPossible(event); }
void InventoryItem::OnDrag(const PointerEvent& event) { Scroller().OnDrag(event); }

void InventoryItem::OnBeginDrag(const PointerEvent& event) {
    Scroller().OnBeginDrag(event);
    wasDragged = true;
}

void InventoryItem::OnEndDrag(const PointerEvent& event) { Scroller().OnEndDrag(event); }

// Leaving the card while pressed counts as pulling the item out if the way from the press goes
// more to the left than up or down: (-50, 20) does, (-30, 40) does not. The exchange disarms the
// press either way, so one press inserts at most one item.
void InventoryItem::OnPointerExit(const PointerEvent& event) {
    const Vec2 heading = event.position - event.pressPosition;
    if (!std::exchange(pressed, false) || -heading.x <= std::abs(heading.y)) return;
    // Ends the scrolling that OnBeginDrag may have started, before the drawer closes under the
    // pointer.
    Scroller().OnEndDrag(event);
    InsertItem(true);
}

void InventoryItem::InsertItem(bool dragged) {
    // Checked before the payment, so reaching the limit costs the player nothing.
    if (!Inventory::CountAvailable(item.rarity_type)) {
        const auto text = LocalizationManager::GetLocalizedValue;
        const std::string rarity = NameOf(item.rarity_type);
        return DialogMessage::Show(fmt::format("{} {} {}", text("count_limit1"), text(rarity), text("count_limit2")),
                                   "ok", "sorry", Database::GetIcon(rarity));
    }
    if (!PayforBuild()) return;
    const Ref<Item> placed = Wall::instance->ItemAdd(-1, 0, item.id, {0, 0});
    if (!placed) return;

    Defense& editor = *Defense::instance;
    // A dragged item starts at the position Defense gives for the drag, a tapped one on a vacant
    // tile. The position is set before CheckLandable, which would otherwise judge the place where
    // ItemAdd put it.
    if (dragged)
        placed->Move(editor.GetInventoryBeginDragPosition());
    else
        Wall::instance->MoveToVacantTilePos(*placed);
    placed->CheckLandable();
    editor.ItemSelect(placed);
    if (dragged)
        editor.InventoryBeginDrag();
    else
        AudioManager::PlaySoundSingle("Click");
    // During a tutorial this also removes the black screen, so it runs before the item highlight
    // is created.
    Inventory::instance->Hide();
    if (!InDesignLesson()) return;
    TutorialManager::instance->CreateItemHighlight();
    // Tapped rather than dragged, the trap goes straight to the marked place and is dropped there.
    if (dragged) return;
    placed->MoveToTheLessonsPlace();
    editor.ItemLandUnselect();
}

// Returns true just when the price has been taken. With a price of 500 and 320 in the purse, 180
// are missing: for gems the shop opens, for gold a dialog offers the missing amount.
bool InventoryItem::PayforBuild() {
    if (item.build_type == PayType::None) return false;
    const bool gems = item.build_type == PayType::Gem;
    Convertor& purse = gems ? UserData::Gem : UserData::Gold;
    const int missing = item.build_price - static_cast<int>(purse.Target());
    if (missing <= 0) {
        purse.ChangeDelta(-item.build_price);
        Analytics::SinkEvent(NameOf(item.build_type), item.build_price, ResourceType::Buy, item.name);
    } else if (gems) {
        Shop::Show(ShopItemGroup::Gem);
    } else {
        // The dialog may answer after the card is gone, hence the Ref and its test. Once paid,
        // InsertItem runs from the start, so limit and price are checked again, and the item is
        // placed as if tapped, even if it had been dragged.
        const auto again = [self = Ref<InventoryItem>{this}](bool paid) {
            if (paid && self) self->InsertItem(false);
        };
        DialogPayGem::Show("buy_missing", "no_gold", Database::GetIcon("Gold"), again, missing, ShopItemType::Gold);
    }
    return missing <= 0;
}

}  // namespace zorvers
