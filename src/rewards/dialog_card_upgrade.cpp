/*
 * Plays the upgrade of one card and books it. Show stores the item and the place of its card, and
 * Reset loads the numbers of this level and the next. After that the named operations drive it:
 * StartUpgrading drains the meter and _SetParametrs counts a value up. _Upgraded books the upgrade
 * once, when the meter is empty, at a skip or at the closing tap, whichever comes first; the XP
 * follows in _Hide. itemUnlockLevel stays at the level from before, so the new level is that plus
 * one.
 */
#include "rewards/dialog_card_upgrade.h"

#include <algorithm>

#include "castle/hud.h"
#include "castle/ui_manager.h"
#include "castle/visual_collect_resource.h"
#include "castle/witch.h"
#include "castle/zorv_center.h"
#include "core/data/database.h"
#include "core/data/number_format.h"
#include "core/data/user_data.h"
#include "core/services/analytics.h"
#include "core/services/audio_manager.h"
#include "core/ui/kit/kit.h"
#include "core/ui/modal.h"
#include "core/ui/tween.h"
#include "land/editor/defense.h"
#include "land/editor/inventory.h"
#include "land/editor/ui_manager_defense.h"
#include "land/wall.h"
#include "platform/animation/animator.h"
#include "platform/particles/particle_system.h"
#include "rewards/surroundings.h"
#include "tutorial/tutorial_manager.h"

namespace zorvers {
namespace {

constexpr int kTapsToSkip = 2;

bool InEditor() { return Database::PlayerMode == PlayerMode::Edit; }

void ShowTutorialProgress(bool shown) {
    if (surroundings::TutorialIn({TutorialStates::CastleEvents}) && TutorialManager::instance->tutorialProgress)
        TutorialManager::instance->tutorialProgress->SetActive(shown);
}

}  // namespace

void DialogCardUpgrade::Show(const itemsClass& item, Ref<Object> cardPosition) {
    instance->item = item;
    instance->cardPosition = cardPosition;
    instance->_Show();
}

void DialogCardUpgrade::OnStart() { Owner().SetActive(false); }

// Ties names to the steps of the show; the index of the value to count up comes in with the call.
std::vector<NamedOperation> DialogCardUpgrade::Operations() {
    return {{"BeforeStartUpgrading", [](auto&) { AudioManager::PlaySoundSingle("CardUpgradeStart"); }},
            {"StartUpgrading", [this](auto&) { StartUpgrading(); }},
            {"_SetParametrs", [this](auto& index) { _SetParametrs(index.number); }}};
}

void DialogCardUpgrade::_Show() {
    Owner().SetActive(true);
    BackgroundImg->color = kClear;
    Tween::alpha(BackgroundImg->Owner(), 0.2f, 0, 0.8f).method = TweenMethod::easeOut;
    if (InEditor()) {
        hud::Hide(*this, {.editorControls = true});
        if (Inventory::instance) Inventory::instance->Hide();
        modal::Open(*this, Covers::Editor);
    } else {
        surroundings::CoverCastle(*this);
        ShowTutorialProgress(false);
    }
    Reset();
    AudioManager::PlaySoundSingle("SwishIn");
}

// Needs an item that the player owns and that has a next level, since both lookups are
// dereferenced at once.
void DialogCardUpgrade::Reset() {
    const itemUnlockClass& owned = *UserData::GetItemUnlockInfo(item.id);
    const ItemUpgradesClass& step = *Database::GetItemUpgrade(item.rarity_type, owned.level + 1);
    itemUnlockLevel = owned.level;
    playerCards = owned.cards;
    requiredCards = step.upgrade_count;
    rewardXP = step.upgrade_xp;
    startUpgrade = false;
    skipTouchCount = {};

    TxtItemName->SetTranslateText(item.name);
    CardFront->sprite = Database::GetItemIcon(item.name);
    cardFrame->color = Database::GetRarityColor(item.rarity_type).WithAlpha(1);
    TxtLevel->SetTheText(LevelCaption(owned.level));
    TxtLevel->color = kWhite;
    FullUpgradeText->SetActive(false);
    meter.root->SetActive(true);
    meter.ShowComplete(true);
    // The meter starts full at the price, whatever the player owns: 7 cards at a price of 5 read
    // 5/5.
    meter.slider->SetMax(static_cast<float>(requiredCards));
    meter.slider->SetValue(static_cast<float>(requiredCards));
    ShowCardCount();

    // `damage` starts at index 0 for level 1, while GetItemCapacity takes the level itself. At
    // level 3 this reads damage 2 and 3, and capacity 3 and 4.
    currentValues = {item.damage.at(owned.level - 1), item.GetItemCapacity(owned.level)};
    newValues = {item.damage.at(owned.level), item.GetItemCapacity(owned.level + 1)};
    for (int i = 0; i < kValues; ++i) {
        Parameters[i]->SetText(GroupedNumber(currentValues[i]));
        // Stays hidden until CountUp or a skip brings it in.
        ParametersGO[i]->Get<CanvasGroup>()->alpha = 0;
    }
}

// Asks about the level being reached, not the present one: from 9 with a last level of 10 it is
// true. It gives the same answer before and after the upgrade is booked.
bool DialogCardUpgrade::ReachesLastLevel() const {
    return itemUnlockLevel + 1 >= Database::GetItemUpgradeLastLevel(item.rarity_type);
}

void DialogCardUpgrade::StartUpgrading() {
    AudioManager::PlaySoundSingle("CardUpgradeIntro");
    // Repeats until _Upgraded cancels it by this same name.
    CallEvery("StartUpgradingInvoke", 0, 0.01f, [this] { StartUpgradingInvoke(); });
    Tween::scale(meter.root, 0.1f, Vec3{1.2f});
    ProgressParticle->Play();
}

void DialogCardUpgrade::StartUpgradingInvoke() {
    // Each step takes off a share of what is left, so the value gets near 0 without reaching it;
    // less than one card counts as empty.
    if (meter.slider->Value() < 1) return _Upgraded();
    // A frame of 0.05 seconds takes a tenth: 50, 45, 40.5.
    meter.slider->SetValue(Lerp(meter.slider->Value(), 0, 2 * Time::Delta()));
    ShowCardCount();
}

void DialogCardUpgrade::ShowCardCount() const {
    meter.text->SetText(fmt::format("{}/{}", static_cast<int>(meter.slider->Value()), requiredCards));
}

void DialogCardUpgrade::_SetParametrs(int index) {
    // Runs anew for each value and sets the same captions again; the index matters to CountUp
    // alone.
    if (ReachesLastLevel()) {
        meter.root->SetActive(false);
        FullUpgradeText->SetActive(true);
        TxtLevel->SetTranslateText("max_upgrade");
    } else {
        TxtLevel->SetTheText(LevelCaption(itemUnlockLevel + 1));
    }
    TxtLevel->color = kit::kGreen;
    StartRoutine(CountUp(index));
}

Routine DialogCardUpgrade::CountUp(int index) {
    co_await Seconds(0.2f);
    Tween::alpha(ParametersGO[index], 0.2f, 0, 1);
    AudioManager::PlayLoop("Blob");
    const auto rise = static_cast<float>(newValues[index] - currentValues[index]);
    // The share grows by 2 a second, so the count takes about half a second at any frame rate.
    // From 100 to 120, a share of 0.5 shows 110.
    for (float share = 0; share < 1; share += 2 * Time::Delta()) {
        ShowValue(index, currentValues[index] + static_cast<int>(rise * share));
        co_await NextFrame();
    }
    // The loop stops short of a full share, so the exact value is set here.
    ShowValue(index, newValues[index]);
    AudioManager::StopLoop(false);
    const bool last = index == kValues - 1;
    // The trigger moves the animation on, so this has to come after the count is done.
    myAnimator->SetTrigger(last ? "End" : "Next");
    if (last) Celebrate();
}

void DialogCardUpgrade::ShowValue(int index, int value) const {
    // The green part is the whole gain from the start; only the number before it climbs.
    Parameters[index]->SetText(fmt::format("{}   <color=#2CDB00FF>+{}</color>", GroupedNumber(value),
                                           GroupedNumber(newValues[index] - currentValues[index])));
}

void DialogCardUpgrade::Celebrate() const {
    AudioManager::PlayLoop("Chime", 0.5f);
    CardUpgradedParticle->Play();
}

void DialogCardUpgrade::_Upgraded() {
    // The meter, a skip and the closing tap all end up here, and the cards may be spent only once.
    if (std::exchange(startUpgrade, true)) return;
    // A skip can arrive while the meter still drains, and another step would overwrite the count
    // set below.
    CancelCalls("StartUpgradingInvoke");
    Tween::scale(meter.root, 0.15f, Vec3{1});
    ProgressParticle->Stop();
    UserData::instance->UpgradeItem(item.id, playerCards - requiredCards);

    const int level = itemUnlockLevel + 1;
    meter.root->SetActive(!ReachesLastLevel());
    FullUpgradeText->SetActive(ReachesLastLevel());
    if (!ReachesLastLevel()) {
        // The cards beyond this level's price stay the player's, and count toward the next one.
        const int left = playerCards - requiredCards;
        // From here on requiredCards is the next level's price, so `left` has to be worked out
        // first. With 12 cards, a price of 10 and a next price of 20, the meter reads 2/20.
        requiredCards = Database::GetItemUpgrade(item.rarity_type, level + 1)->upgrade_count;
        meter.slider->SetMax(static_cast<float>(requiredCards));
        // The bar stops at full, while the text may show more cards than needed, such as 25/20.
        meter.slider->SetValue(static_cast<float>(std::min(left, requiredCards)));
        meter.ShowComplete(left >= requiredCards);
        meter.text->SetText(fmt::format("{}/{}", left, requiredCards));
    }
    TxtLevel->SetTheText(LevelCaption(level));
    TxtLevel->color = kit::kGreen;
    Analytics::DesingEvent(fmt::format("Trap:Upgrade:{}:{}", item.name, level));
}

void DialogCardUpgrade::OnClicked() {
    const StateInfo state = myAnimator->Current();
    if (state.name == "End") {
        if (state.normalizedTime < state.length) return;
        // Does nothing if the meter or a skip has booked the upgrade already.
        _Upgraded();
        _Hide();
    } else if (state.name != "Show" && skipTouchCount.Tap() >= kTapsToSkip) {
        // Taps during the "Show" state aren't counted toward a skip.
        OnClickAllSkip();
    }
}

void DialogCardUpgrade::OnClickAllSkip() {
    myAnimator->Play("End");
    _Upgraded();
    // A CountUp still running would write over the final values and set its trigger on top of
    // "End".
    StopAllRoutines();
    for (int i = 0; i < kValues; ++i) {
        ParametersGO[i]->Get<CanvasGroup>()->alpha = 1;
        ShowValue(i, newValues[i]);
    }
    // CountUp was stopped before it could end its own loop. This must come before Celebrate, which
    // starts another.
    AudioManager::StopLoop(false);
    Celebrate();
}

void DialogCardUpgrade::_Hide() {
    // Where the XP flies from: the card that opened the dialog or, in the editor, the inventory
    // button.
    Ref<Object> source = cardPosition;
    if (InEditor() && UIManagerDefense::instance) source = UIManagerDefense::instance->InventoryButton->Owner();
    // The screen that comes back may rebuild its cards.
    const Vec3 start{Canvas::ScreenRect(source ? *source : CardFront->Owner()).Center(), 0};
    if (InEditor())
        ReturnToEditor();
    else
        ReturnToCastle();

    Owner().SetActive(false);
    AudioManager::PlaySoundSingle("SwishOut");
    AudioManager::StopLoop(true);
    // With no collector to show the particles, the XP is credited directly.
    if (VisualCollectResource::instance)
        VisualCollectResource::StartCurrencyParticle(PlayerData::XP, rewardXP, start, source, false);
    else
        UserData::instance->GainExp(rewardXP, true);
    Analytics::SourceEvent("XP", rewardXP, ResourceType::Upgrade, item.name);
}

void DialogCardUpgrade::ReturnToCastle() const {
    // Goes back to the defence page if the upgrade was opened from there, and otherwise to the
    // witch if she is present.
    if (ZorvCenter::OnClickedUpgrade && ZorvCenter::Instance) {
        ZorvCenter::Instance->Show();
        ZorvCenter::SelectDefense();
    } else if (Witch::instance) {
        Witch::Show();
    }
    ShowTutorialProgress(true);
}

void DialogCardUpgrade::ReturnToEditor() const {
    // Undoes the modal::Open and hud::Hide of _Show.
    modal::Close(*this);
    hud::Show(*this);
    if (Wall::instance) Wall::instance->UpgradeItems(item.name);
    if (!TutorialManager::instance) return;
    TutorialManager::instance->ProcessState();
    if (surroundings::TutorialAt(TutorialStates::DefenseSuccess, 2))
        UIManagerDefense::instance->EditConstantButtons->SetActive(false);
}

}  // namespace zorvers
