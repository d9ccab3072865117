/*
 * Runs the attack selection screen: it opens and closes it, switches tabs, fills the defense
 * report and the header counters, and starts online and shared-code attacks. Show leads to Reset,
 * which reads the player's data afresh and turns on a toggle; the toggle's change event then
 * brings control to CategorySelected. The two attack buttons only open ElixirToHealth, and
 * separate methods later test the conditions again and send the request. Between those steps the
 * price and the typed code wait in requiredGoldFindMatch and shareCode.
 */
#include "castle/zorv_center.h"

#include "castle/castle_data.h"
#include "castle/overlay_buttons.h"
#include "castle/trap_tile.h"
#include "castle/ui_manager.h"
#include "core/data/database.h"
#include "core/data/number_format.h"
#include "core/data/user_data.h"
#include "core/services/analytics.h"
#include "core/services/audio_manager.h"
#include "core/services/loading.h"
#include "core/ui/dialog_message.h"
#include "core/ui/localize_text.h"
#include "core/ui/tween.h"
#include "net/service.h"
#include "platform/base/strings.h"
#include "platform/scene/engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/input_field.h"
#include "platform/ui/toggle.h"
#include "rewards/dialog_pay_gem.h"
#include "run/attack.h"
#include "run/elixir_to_health.h"
#include "tutorial/tutorial_manager.h"
#include "tutorial/tutorial_progress.h"

namespace zorvers {
namespace {

constexpr int kMostBodies = 20;
// Must stay in lower case, because HasCodePrefix lowers only the typed text before comparing.
constexpr std::string_view kCodePrefix = "land";
const Vec3 kOpenTabScale{1.1f};

const ResetAtLaunch statics{ZorvCenter::OnClickedCard, ZorvCenter::OnClickedUpgrade};

// True only if something follows the prefix, in any letter case: "LAND57" passes, while "land"
// alone and " land57" do not. What follows is not looked at here, so "landxyz" passes too and is
// left to the number parsing in OnClickSharedCodeAttack.
bool HasCodePrefix(std::string_view code) {
    return code.size() > kCodePrefix.size() && std::ranges::equal(code.substr(0, kCodePrefix.size()), kCodePrefix, {},
                                                                  [](unsigned char c) { return std::tolower(c); });
}

/// Leaving the screen in mid-tutorial must lead back into it.
void RemakeTutorialAttackTap(TutorialManager& tutorial) {
    switch (TutorialManager::CurrentTutorialState) {
        case TutorialStates::IntroducingUpgradeCard: return tutorial.CastleAttackButtonClone();
        case TutorialStates::ThirdAttack: return tutorial.ThirdAttackButtonClone();
        case TutorialStates::FourthAttack: return tutorial.FourthAttackButtonClone();
        case TutorialStates::RetryThirdAttack: return tutorial.RetryFourthAttackButtonClone();
        default: return;
    }
}

}  // namespace

void ZorvCenter::OnStart() {
    SingleIndicatorGO->SetActive(false);
    SingleSelectedStoryHolder->SetActive(false);
    // Parked far outside the map until ShowSingleLevelInfo hangs it under a chosen level.
    SingleAttackButton->SetLocalPosition(Vec3{10000});
    Owner().SetActive(false);
}

void ZorvCenter::OnUpdate() {
    // The counters are plain members, so they move only while this method passes the frame on to
    // them.
    for (Convertor* counter : {&xpConvertor, &goldConvertor, &elixirConvertor, &keyConvertor}) counter->Update();
    if (BackPressed() && !TutorialManager::instance) Hide();
}

void ZorvCenter::Show() {
    if (!TutorialManager::instance) {
        UIManager::HideOverlay(*this);
    } else {
        SetLessonHudAside();
    }
    ShowProcess();
    Reset();
}

void ZorvCenter::Reset() {
    requiredGoldFindMatch = Database::GetRequieredGoldForNextView(UserData::GetPlayerCups());
    FindMatchButtonGold->SetText(GroupedNumber(requiredGoldFindMatch));
    // Red warns that the gold is short but does not disable the button: _FindMatch then offers to
    // buy the difference.
    FindMatchButtonGold->color = UserData::GetPlayerGold() < requiredGoldFindMatch ? Rgb(0xd70000) : kWhite;
    FillReport();

    // Reads the indicators that FillReport has just set, so it has to come after that call.
    const bool hasNews = DeadBodiesIndicator->Active() || BrokenTrapIndicator->Active() || ElixirIndicator->Active();
    const int tab = hasNews || OnClickedUpgrade || OnClickedCard ? kDefenseTab : kMultiplayerTab;
    // Both flags count for one opening only; left set, they would bring up the defense tab every
    // time.
    OnClickedUpgrade = OnClickedCard = false;
    // A toggle that is already on has no change to report when set again, so its handler is called
    // by hand to refresh the tab.
    if (Toggles[tab]->IsOn()) CategorySelected(tab);
    Toggles[tab]->SetOn(true);

    SetProgress(UserData::GetPlayerGold(), static_cast<int>(UserData::Gold.Max()), UserData::GetPlayerElixir(),
                static_cast<int>(UserData::Elixir.Max()), UserData::Key());
}

void ZorvCenter::FillReport() {
    const CastleData& castle = *CastleData::instance;
    DeadBodiesText->SetText(fmt::format("{}/{}", castle.DeadBodiesCount, kMostBodies));
    BrokenTrapsText->SetText(std::to_string(castle.BrokenTrapsCount));
    ElixirText->SetText(GroupedNumber(castle.ElixirCount));
    DeadBodiesIndicator->SetActive(castle.DeadBodiesCount > 0);
    BrokenTrapIndicator->SetActive(castle.BrokenTrapsCount > 0);
    ElixirIndicator->SetActive(castle.ElixirCount > 0);

    // The old tiles go first, or each opening would add another set. The template hangs on the tab
    // and not in this holder, so it survives. An item listed twice gets two tiles.
    DefenseTrapsHolder->DestroyChildren();
    for (const int itemId : castle.UsedTrapsInDefense) {
        Object& tile = tileTemplate->Clone(DefenseTrapsHolder);
        tile.Get<DefenseButtonItem>()->Init(itemId);
        tile.SetActive(true);
    }
}

void ZorvCenter::Hide() {
    BringLessonHudBack();
    if (TutorialManager::instance) {
        RemakeTutorialAttackTap(*TutorialManager::instance);
    } else if (!OnClickedCard) {
        // Left out in a tutorial and when a card was opened from the defense tab.
        UIManager::instance->ShowVignette();
    }
    UIManager::ShowOverlay(*this);
    // CentreCurrentLevel and SetInfoOpen turn this object on again when the panel is next needed.
    SingleLevelInfoHolder->Owner().SetActive(false);
    _Hide();
}

void ZorvCenter::HideBeforeShowUnlockDialog() {
    AudioManager::PlaySoundSingle("SwishOut");
    // This path skips Hide, so whatever was set aside for a lesson has to be brought back here or
    // it would stay hidden.
    Instance->BringLessonHudBack();
    Instance->Owner().SetActive(false);
}

void ZorvCenter::SetLessonHudAside() {
    std::vector<Ref<Object>> shown;
    if (OverlayButtons::Instance && OverlayButtons::Instance->Owner().Parent()) {
        for (const Ref<TutorialProgress>& banner :
             OverlayButtons::Instance->Owner().Parent()->GetAllInChildren<TutorialProgress>())
            shown.push_back(banner->Owner());
    }
    // The map shows gold, elixir and keys itself; the castle's counters would show through beside its own.
    if (UIManager::instance) shown.push_back(UIManager::instance->OverlayCanvas->Owner());
    for (const Ref<Object>& object : shown) {
        // An object that was hidden already is not recorded, so BringLessonHudBack never shows
        // something that was off before. For the same reason a second call in a row records
        // nothing twice.
        if (!object->Active()) continue;
        object->SetActive(false);
        setAside.push_back(object);
    }
}

void ZorvCenter::BringLessonHudBack() {
    // The list is emptied before the loop, which makes a repeated call harmless, and an entry that
    // no longer refers to an object is skipped.
    for (const Ref<Object>& object : std::exchange(setAside, {}))
        if (object) object->SetActive(true);
}

void ZorvCenter::CategorySelected(int tab) {
    // The change event comes from the toggle being turned off as well; only the one turned on goes
    // further.
    if (!Toggles[tab]->IsOn()) return;
    if (tab != animationLastPlayedIndex) Tween::scale(Toggles[animationLastPlayedIndex]->Owner(), 0.05f, Vec3{1});
    // Relies on Contents and Toggles holding the same tabs in the same order.
    for (std::size_t i = 0; i < Contents.size(); ++i) Contents[i]->SetActive(Toggles[i]->IsOn());
    Tween::scale(Toggles[tab]->Owner(), 0.25f, Vec3{1}, kOpenTabScale).method = TweenMethod::easeOutBack;
    animationLastPlayedIndex = tab;
    // Comes after the loop above, so the map is already active when it is scrolled.
    if (tab == kSingleTab) CentreCurrentLevel();
    AudioManager::PlayClick();
}

void ZorvCenter::SelectDefense() { Instance->Toggles[kDefenseTab]->SetOn(true); }

void ZorvCenter::LockOnto(int tab) {
    for (int i = 0; i < std::ssize(Toggles); ++i) Toggles[i]->interactable = i == tab;
    Toggles[tab]->SetOn(true);
}

void ZorvCenter::SetProgress(int gold, int goldMax, int elixir, int elixirMax, int keys) {
    const auto fill = [](Convertor& counter, int value, int max) {
        // The maximum goes first, so the counter has its new range before the value starts to
        // move.
        counter.MaxSet(max);
        counter.ChangeTo(value);
    };
    fill(goldConvertor, gold, goldMax);
    fill(elixirConvertor, elixir, elixirMax);
    fill(keyConvertor, keys, Attack::KeysCapacity);
}

void ZorvCenter::SetXpProgress(int xp, int level, int maxProgress) {
    xpConvertor.MaxSet(maxProgress);
    xpConvertor.ChangeTo(xp);
    txtLevel->SetText(std::to_string(level));
}

// Keeps the maximum from the last SetProgress and moves only the value.
void ZorvCenter::UpdateElixir() { elixirConvertor.ChangeTo(UserData::GetPlayerElixir()); }

void ZorvCenter::GoToEdit() {
    Loading::RaycasterBlockerState(true);
    Analytics::DesingEvent("Defense:View");
    // Set before the load, because _SingleAttack opens the same scene with another mode.
    Database::PlayerMode = PlayerMode::Edit;
    Loading::LoadScene("DefenseEditor");
    AudioManager::PlaySoundSingle("Click");
}

// The number tells ElixirToHealth which attack is meant: this class passes 1 here, 2 for a shared
// code and 3 for a single-player level.
void ZorvCenter::OnButtonFindOnlineMatch() { ElixirToHealth::Show(1); }

void ZorvCenter::_FindMatch() {
    // With a price of 500 and 320 gold, 180 is missing and the dialog offers just that; with
    // exactly 500 the search goes on. After a purchase the player returns to ElixirToHealth, so
    // nothing is charged until this test has passed.
    if (const int missing = requiredGoldFindMatch - UserData::GetPlayerGold(); missing > 0) {
        const auto reopen = [](bool paid) {
            if (paid) ElixirToHealth::Show(1);
        };
        return DialogPayGem::Show("buy_missing", "no_gold", Database::GetIcon("Gold"), reopen, missing,
                                  ShopItemType::Gold);
    }
    UserData::Gold.ChangeDelta(-requiredGoldFindMatch);
    Attack::instance->PaidForNextLand(requiredGoldFindMatch);
    Analytics::SinkEvent("Gold", requiredGoldFindMatch, ResourceType::Attack, "FindMatch");
    Analytics::DesingEvent("Attack:Actions:FindMatch");
    OnClickOnlineAttack();
    Loading::RaycasterBlockerState(true);
}

void ZorvCenter::OnClickOnlineAttack() {
    Database::PlayerMode = PlayerMode::View;
    Loading::FindMatch();
}

void ZorvCenter::OnButtonSharedCodeAttack() {
    // Kept apart from the field, whose text HideConnectionIndicator clears.
    shareCode = SharedCode->GetText();
    if (HasCodePrefix(shareCode)) return ElixirToHealth::Show(2);
    Analytics::DesingEvent("Attack:Actions:SharedCode:InvalidCode");
    DialogMessage::Show("not_valid_code", "ok", "sorry");
}

void ZorvCenter::OnClickSharedCodeAttack() {
    if (!ElixirToHealth::Instance->CanAttack()) return;
    // The prefix is tested again because substr throws when the string is shorter than the prefix.
    // "Land 57" is cut to " 57", trimmed and read as 57.
    const auto code = HasCodePrefix(shareCode) ? ParseInt(Trim(shareCode.substr(kCodePrefix.size()))) : std::nullopt;
    if (!code) return DialogMessage::Show("not_valid_code", "ok", "sorry");

    // Sent only once the code has turned out to be a number, so a mistyped code costs no request.
    ElixirToHealth::Instance->SendPendingExchange();
    Service::Instance->GetLandWithCode(*code);
    ElixirToHealth::Instance->ConnectionIndicatorState(true);
    AudioManager::PlaySoundSingle("Click");
    Analytics::DesingEvent("Attack:Actions:SharedCode:ValidCode");
    Loading::RaycasterBlockerState(true);
}

void ZorvCenter::HideConnectionIndicator() {
    // Either object may be absent when this static method is called, so each is tested on its own.
    if (Instance) Instance->SharedCode->SetText("");
    if (ElixirToHealth::Instance) ElixirToHealth::Instance->ConnectionIndicatorState(false);
}

}  // namespace zorvers
