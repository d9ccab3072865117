/*
 * Runs the drawer from which items are placed: it sorts the database's items into tabs of cards,
 * slides in and out, and holds the rarity counters against the player's limits. Show refreshes the
 * contents and slides in; Hide slides out and leaves a delayed tween to deactivate the object. The
 * cards are cloned on the first Show and just refreshed on later ones. While a tutorial runs, the
 * back button is ignored and the sample card and black screen are handled along with the drawer.
 */
#include "land/editor/inventory.h"

#include "core/data/database.h"
#include "core/data/user_data.h"
#include "core/services/audio_manager.h"
#include "core/ui/card_entrance.h"
#include "core/ui/dialog_base.h"
#include "core/ui/modal.h"
#include "core/ui/tween.h"
#include "land/editor/defense.h"
#include "land/editor/inventory_item.h"
#include "land/editor/ui_manager_defense.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "tutorial/tutorial_manager.h"

namespace zorvers {
namespace {

// The tabs from 1 to 4 stand for the rarities, so a tab's index less kFirstRarityTab is the
// ItemRarity value: tab 3 holds the value 2. The order must match kTabNames.
constexpr int kPlatformTab = 0, kFirstRarityTab = 1, kDecorativeTab = 5;
constexpr float kCardPitch = 420;

// A trap that is still locked belongs in no tab. The rarity tabs compare the rarity alone and
// don't look at the item's kind.
bool BelongsIn(int tab, const itemsClass& item) {
    if (item.IsTrap() && !UserData::ItemIsUnlocked(item.id)) return false;
    if (tab == kPlatformTab) return item.kind == ItemKind::Platform;
    if (tab == kDecorativeTab) return item.kind == ItemKind::Decorative;
    return static_cast<int>(item.rarity_type) == tab - kFirstRarityTab;
}

int LimitOf(ItemRarity rarity) { return Database::GetRarityCount(rarity, UserData::GetPlayerLevel()); }

}  // namespace

void Inventory::OnCreate() {
    instance = this;
    if (TutorialManager::instance && TutorialManager::CheckStateAndStep(TutorialStates::DefenseDesign, 1))
        TutorialManager::OnTutorialEvent.Add(this, [this] { InLearningStatus(); });
}

void Inventory::OnStart() { Owner().SetActive(false); }

void Inventory::OnUpdate() {
    if (modal::BackPressed(*this) && !TutorialManager::instance) Hide();
}

void Inventory::Show() {
    // Reopened within 0.4 seconds of Hide, the drawer still has a tween waiting to deactivate it;
    // left alone, that would switch off the drawer just opened.
    if (deactivation) deactivation->DestroyComponent();
    // A new item that is still in the player's hand would escape the count.
    Defense::instance->ItemLandUnselect();
    Owner().SetActive(true);
    Reset();
    dialog->Ui().SetAnchoredPosition({600, 0});
    Slide(true);
    AudioManager::PlaySoundSingle("SwishOut");
}

void Inventory::Hide() {
    // A second Hide while the drawer is closing would start the slide again. Nothing here clears
    // deactivation, so the test relies on the Ref turning false once the tween is gone.
    if (deactivation || !Owner().Active()) return;
    ShowItemActions(nullptr);
    Slide(false);
    deactivation = Tween::enable(Owner(), 0.01f, false);
    // Longer than the 0.3 seconds of Slide, so the object goes inactive after the animation has
    // ended.
    deactivation->delay = 0.4f;
    if (!TutorialManager::instance) return;
    if (DragingCard) DragingCard->SetActive(false);
    TutorialManager::instance->DestroyBlackScreen();
}

// Opening runs from 0 to 1 and closing from 1 to 0, with the backdrop at half of that, so it ends
// at 0.5 behind an open drawer. Pointer blocking, the modal state and the overlay buttons switch
// at once instead of waiting for the tween, so a closing drawer takes no more taps.
void Inventory::Slide(bool in) {
    constexpr float kSeconds = 0.3f;
    const float from = in ? 0 : 1, to = 1 - from;
    Tween::anchoredPosition(dialog, kSeconds, {in ? 0 : 800, 0}).method = TweenMethod::easeOut;
    Tween::alpha(Owner(), kSeconds, from / 2, to / 2).method = TweenMethod::easeOut;
    Tween::alpha(RarityCountsHolder, kSeconds, from, to).method = TweenMethod::easeOut;
    Owner().Get<Image>()->takesPointer = dialog->Get<CanvasGroup>()->blocksPointer = in;
    modal::Set(*this, in, Covers::Editor);
    UIManagerDefense::instance->OverlayButtonsModifier(!in);
}

// Items without a rarity have no limit. The comparison is strict because it asks about one more
// item: with a limit of 5, a count of 4 passes and 5 does not.
bool Inventory::CountAvailable(ItemRarity rarity) {
    return rarity == ItemRarity::none || Defense::GetRarityItemCount(rarity) < LimitOf(rarity);
}

void Inventory::Reset() {
    for (int index = 0; index < kRarities; ++index) {
        const auto rarity = static_cast<ItemRarity>(index);
        RarityCounts[index]->SetText(fmt::format("{}/{}", Defense::GetRarityItemCount(rarity), LimitOf(rarity)));
        RarityCounts[index]->color = CountAvailable(rarity) ? kWhite : Rgb(0xff0000);
        RarityIcon[index]->color = Database::GetRarityColor(rarity).WithAlpha(1);
    }
    LoadItems();
    // Hide switches the tutorial's card off; it comes back here while there is still room for a
    // rarity1 item.
    if (DragingCard && CountAvailable(ItemRarity::rarity1)) DragingCard->SetActive(true);
}

void Inventory::LoadItems() {
    // The exchange marks the cards as loaded while reading the old value, so the tabs are filled
    // once and later calls refresh the cards that exist.
    if (std::exchange(inventoryLoaded, true)) {
        for (const Ref<InventoryItem>& card : dialog->GetAllInChildren<InventoryItem>()) card->LoadUpgradeStuff();
        return;
    }
    for (int tab = 0; tab < kTabs; ++tab) FillContents(tab);
    // The tutorial may already have turned on the first rarity tab, and that choice must stand.
    if (std::ranges::none_of(toggleButtons, [](const Ref<Toggle>& toggle) { return toggle->IsOn(); }))
        toggleButtons[kPlatformTab]->SetOn(true);
    if (TutorialManager::instance && contents[kFirstRarityTab]->ChildCount() > 0)
        contents[kFirstRarityTab]->Child(0).Add<Canvas>(5);
}

void Inventory::FillContents(int tab) {
    int count = 0;
    // The count rises just for items that belong here, so skipped ones leave no gaps. Cards stand
    // at -240, -660, -1080 and so on, and three of them make the content 1310 high.
    for (const itemsClass& item : Database::instance->items) {
        if (!BelongsIn(tab, item)) continue;
        Object& card = inventoryButtonTemplate->Clone(contents[tab]);
        card.name = item.name + " Card";
        card.Ui().SetAnchoredPosition({0, -kCardPitch * count - 240});
        card.Get<InventoryItem>()->Init(item);
        card.SetActive(true);
        PlayCardEntrance(card, count++);
    }
    contents[tab]->Ui().SetHeight(kCardPitch * count + 50);
}

void Inventory::CategorySelected(int tab) {
    // The toggle that goes off reports its change too; acting on it would bring back the list
    // being left.
    if (!toggleButtons[tab]->IsOn()) return;
    for (int i = 0; i < kTabs; ++i) contents[i]->Parent()->SetActive(i == tab);
}

void Inventory::ShowItemActions(Ref<Object> holder) {
    if (selectedActionHolder) selectedActionHolder->SetActive(false);
    selectedActionHolder = holder;
    if (holder) holder->SetActive(true);
}

// Handles one tutorial event and then removes itself. The list's scrolling is locked and the other
// tabs are disabled, which leaves the player the first rarity's cards.
void Inventory::InLearningStatus() {
    for (int tab = 0; tab < kTabs; ++tab) toggleButtons[tab]->interactable = tab == kFirstRarityTab;
    contents[kFirstRarityTab]->GetInParent<ScrollView>()->vertical = false;
    toggleButtons[kFirstRarityTab]->SetOn(true);
    TutorialManager::OnTutorialEvent.Remove(this);
}

void Inventory::ShowDragingCard(Ref<Object> card) {
    if (DragingCard) DragingCard->Destroy();
    // The copy is a child of the dialog, so it slides with the drawer. It sorts above the canvas
    // of order 5 on the first card and takes no pointer, so a press goes through to what lies
    // beneath.
    DragingCard = card->Clone(dialog);
    DragingCard->Add<Canvas>(6).takesPointer = false;
    DragingCard->SetActive(true);
}

}  // namespace zorvers
