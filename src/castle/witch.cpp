#include "castle/witch.h"

#include "castle/castle.h"
#include "castle/overlay_buttons.h"
#include "castle/room.h"
#include "castle/room_info.h"
#include "castle/trap_tile.h"
#include "castle/ui_manager.h"
#include "core/data/database.h"
#include "core/data/number_format.h"
#include "core/data/user_data.h"
#include "core/services/audio_manager.h"
#include "core/services/localization_manager.h"
#include "core/services/time_manager.h"
#include "core/ui/card_entrance.h"
#include "core/ui/dialog_base.h"
#include "core/ui/kit/kit.h"
#include "core/ui/modal.h"
#include "platform/scene/time.h"
#include "platform/storage/preferences.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/scroll_view.h"
#include "tutorial/guide_geometry.h"
#include "tutorial/subtitle_bar.h"
#include "tutorial/tutorial_manager.h"

namespace zorvers {
namespace {

enum Sorting { kByLeague, kByRarity, kByRarityDescending, kByLevel, kSortings };
constexpr std::string_view sortBy[] = {"sort_by_league", "sort_by_rarity", "sort_by_rarity_desc", "sort_by_level"};

constexpr int kColumns = 6;
constexpr float kFirstColumn = 180, kColumnStep = 287, kRowGap = 40;
/// A card that is not owned has no bar, and is that much shorter.
constexpr float kLockedCardCut = 75;

bool AtCastleStep(int step) { return TutorialManager::CheckStateAndStep(TutorialStates::CastleEvents, step); }

/// How far below the middle of the card to tap the lesson's hand points.
constexpr float kHandBelowMiddle = 24;

void LeaveUsable(Object& group, int index) {
    for (int i = 0; const Ref<Object>& card : group.Children()) {
        card->Get<Button>()->interactable = i++ == index;
    }
}

void Refresh(Object& group, const std::vector<itemsClass>& traps) {
    for (std::size_t i = 0; const Ref<Object>& card : group.Children()) card->Get<WitchItem>()->Init(traps[i++].id);
}

}  // namespace

void Witch::OnStart() {
    sortIndex = Preferences::GetInt("ItemSort");
    if (sortIndex < 0 || sortIndex >= kSortings) sortIndex = kByLeague;
    SortingText->SetTranslateText(sortBy[sortIndex]);
    Owner().SetActive(false);
}

void Witch::OnEnable() {
    if (!TutorialManager::instance || TutorialManager::CurrentTutorialState != TutorialStates::CastleEvents) return;
    for (const Ref<Text>& counter : {CurrentGem, CurrentGold})
        counter->Owner().Parent()->Children().back()->SetActive(false);
    for (const Ref<Button>& button : Xp->GetAllInChildren<Button>()) button->interactable = false;
}

void Witch::OnUpdate() {
    XpConvertor.Update();
    TrapsInfo->color = {1, 1, (55 + RoundToInt(PingPong(Time::Now() * 1.5f, 1) * 150)) / 255.f, 1};
    if (modal::BackPressed(*this) && !TutorialManager::instance) Hide();
}

void Witch::_Show() {
    Owner().SetActive(true);
    modal::Open(*this, Covers::Castle);
    Castle::instance->RoomUnselect();
    Castle::instance->SelectWitchRoom();
    UIManager::HideOverlay(*this);
    UIManager::instance->HideVignette();
    CurrentGem->SetText(GroupedNumber(UserData::GetPlayerGem()));
    CurrentGold->SetText(GroupedNumber(UserData::GetPlayerGold()));
    FillContent();
    MainScrollRect->vertical = true;
    AudioManager::PlaySoundSingle("SwishIn");

    if (Preferences::GetInt("NotifyWitch") == 1) {
        Castle::instance->DeHighlightRoom(RoomKind::Witch);
        Preferences::SetInt("NotifyWitch", 0);
    }
    if (TutorialManager::instance) GuideTutorial();
}

void Witch::GuideTutorial() {
    SortingBtn->interactable = false;
    LeaveUsable(*LockedGroup, -1);
    const int step = TutorialManager::TutorialStep;
    if (!AtCastleStep(step) || step < 1 || step > 4) return;

    MainScrollRect->SetVerticalPosition(step == 1 ? 0 : 1);
    if (step == 1) StartRoutine(ScrollToTop());
    // The hand points at a card near the top, which a drag of the list would carry off the screen.
    MainScrollRect->vertical = step > 2;
    CloseBtn->SetActive(step == 4);
    LeaveUsable(*UnlockedGroup, step <= 2 ? step - 1 : -1);
    // Read from the right, the cards and the close button stand mirrored, and so does the hand that points at them.
    const bool fromTheRight = LocalizationManager::RightToLeft;
    if (step <= 2 && UnlockedGroup->ChildCount() >= step) {
        // The finger rests a little below the middle of the card, so that the hand stands over its picture: pointing
        // down at the card's top edge it would cover the count of cards found and the caption above it. The ring
        // about the fingertip stays above the card's level.
        Object& card = UnlockedGroup->Child(step - 1);
        TutorialManager::instance->InstantiateHelperPointer(UnlockedGroup, MiddleOf(card) - Vec2{0, kHandBelowMiddle},
                                                            card.Ui().AnchorMax(), card.Ui().AnchorMin(), Vec3{1});
    } else if (step == 4) {
        // Both cards are upgraded: the witch's word to upgrade them is over, and only the hand on the close button
        // tells what comes next.
        if (const Ref<SubtitleBar> bar = TutorialManager::instance->subtitleClone) bar->text->SetText({});
        // The close button sits in the top corner: the hand points at it from the inner side, along the top bar, where
        // it stays on the screen and off the buttons below.
        const Vec2 side = fromTheRight ? anchor::kRight : anchor::kLeft;
        TutorialManager::instance->InstantiateHelperPointer(CloseBtn, Vec2{}, side, side,
                                                            Vec3{fromTheRight ? -1.f : 1.f, 1, 1},
                                                            Vec3{0, 0, fromTheRight ? -90.f : 90.f});
    }
}

Routine Witch::ScrollToTop() {
    co_await Seconds(1);
    for (float position = 0; position < 1; position += TimeManager::deltaTime) {
        MainScrollRect->SetVerticalPosition(position);
        co_await NextFrame();
    }
    MainScrollRect->SetVerticalPosition(1);
}

void Witch::Hide() {
    UIManager::ShowOverlay(*this);
    if (!TutorialManager::instance) {
        UIManager::instance->ShowVignette();
        modal::Close(*this);
    } else if (AtCastleStep(4)) {
        modal::Close(*this);
        Castle::instance->goldMine->roomInfoUI->groupProgress->SetActive(true);
        TutorialManager::instance->WitchRoomUnselect();
    }
    HideBeforeShowUnlockDialog();
}

void Witch::HideBeforeShowUnlockDialog() {
    AudioManager::PlaySoundSingle("SwishOut");
    Owner().SetActive(false);
}

void Witch::SetXpProgress(int xp, int level, int maxProgress) {
    XpConvertor.MaxSet(maxProgress);
    XpConvertor.ChangeTo(xp);
    txtLevel->SetText(std::to_string(level));
}

void Witch::OnClickSort() {
    sortIndex = (sortIndex + 1) % kSortings;
    SortingText->SetTranslateText(sortBy[sortIndex]);
    Preferences::SetInt("ItemSort", sortIndex);
    loaded = false;
    FillContent();
}

void Witch::OnGoldPlus() {
    OverlayButtons::Instance->OnGoldPlusButtonClicked();
    Hide();
}

void Witch::OnGemPlus() {
    OverlayButtons::Instance->OnGemPlusButtonClicked();
    Hide();
}

void Witch::OnLevelClick() {
    UIManager::instance->OnXpButtonClicked();
    HideBeforeShowUnlockDialog();
}

void Witch::FillContent() {
    // A trap can be gained anywhere: on the road, in an offer, in a bundle.
    if (std::ranges::any_of(lockedTraps, UserData::ItemIsUnlocked, &itemsClass::id)) loaded = false;
    if (std::exchange(loaded, true)) {
        Refresh(*UnlockedGroup, unlockedTraps);
        Refresh(*LockedGroup, lockedTraps);
        return;
    }
    SplitTraps();
    const std::string word = LocalizationManager::GetLocalizedValue("found");
    const std::string count = fmt::format("{}/{}", unlockedTraps.size(), unlockedTraps.size() + lockedTraps.size());
    FoundedCards->SetTranslateText("found");
    FoundedCards->SetText(LocalizationManager::RightToLeft ? count + "  :" + FoundedCards->GetText()
                                                           : word + ": " + count);

    const float card = cardTemplate->Ui().Height();
    float height = PlaceCards(*UnlockedGroup, unlockedTraps, kRowGap, card + kRowGap, true);
    const float lockedHeight = PlaceCards(*LockedGroup, lockedTraps, 0, card + kRowGap - kLockedCardCut,
                                          TutorialManager::instance && !AtCastleStep(1));
    for (const Ref<Object>& locked : LockedGroup->Children())
        kit::Put(locked->Child(0), kit::Fill({0, 0, 0, kLockedCardCut}));

    LockedHolder->SetActive(!lockedTraps.empty());
    if (!lockedTraps.empty()) {
        LockedHolder->Ui().SetHeight(lockedHeight + 115);
        LockedHolder->Ui().SetAnchoredPosition({0, -10 - height + UnlockedGroup->Ui().AnchoredPosition().y});
        height += LockedHolder->Ui().Height();
    }
    Content->Ui().SetHeight(height + 350);
}

void Witch::SplitTraps() {
    unlockedTraps.clear();
    lockedTraps.clear();
    for (const itemsClass& item : Database::instance->items) {
        if (item.IsTrap()) (UserData::ItemIsUnlocked(item.id) ? unlockedTraps : lockedTraps).push_back(item);
    }
    if (sortIndex == kByLeague) return;
    BubbleSort(unlockedTraps);
    if (sortIndex != kByLevel) BubbleSort(lockedTraps);
}

// Players know the order that this gives to equal cards, so it is not std::stable_sort.
void Witch::BubbleSort(std::vector<itemsClass>& traps) const {
    const auto misplaced = [this](const itemsClass& first, const itemsClass& second) {
        if (sortIndex == kByRarity) return first.rarity_type > second.rarity_type;
        if (sortIndex == kByRarityDescending) return second.rarity_type >= first.rarity_type;
        return UserData::GetItemUnlockInfo(first.id)->level < UserData::GetItemUnlockInfo(second.id)->level;
    };
    bool swapped = true;
    for (std::size_t end = traps.size(); end > 1 && std::exchange(swapped, false); --end) {
        for (std::size_t i = 1; i < end; ++i) {
            if (!misplaced(traps[i - 1], traps[i])) continue;
            std::swap(traps[i - 1], traps[i]);
            swapped = true;
        }
    }
}

float Witch::PlaceCards(Object& group, const std::vector<itemsClass>& traps, float top, float rowStep, bool fadeIn) {
    group.DestroyChildren();
    float depth = 0;
    for (int index = 0; const itemsClass& trap : traps) {
        Object& card = cardTemplate->Clone(group);
        const int row = index / kColumns;
        depth = top + rowStep * static_cast<float>(row);
        card.name = trap.name;
        const int column = LocalizationManager::RightToLeft ? kColumns - 1 - index % kColumns : index % kColumns;
        card.Ui().SetAnchoredPosition({kFirstColumn + kColumnStep * column, -depth});
        card.Get<WitchItem>()->Init(trap.id);
        card.SetActive(true);
        if (fadeIn) PlayCardEntrance(card, index);
        ++index;
    }
    group.Ui().SetHeight(depth + cardTemplate->Ui().Height() + kRowGap);
    return group.Ui().Height();
}

Object& GetWitchContentItems::GetChildContent() const { return Witch::instance->Content->Child(0); }
void GetWitchContentItems::SetParent(Object& rectangle) const { rectangle.SetParent(GetChildContent()); }

}  // namespace zorvers
