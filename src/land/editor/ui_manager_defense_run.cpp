/*
 * Drives the HUD during a run: the defender's name, the surrender button, the success rate with
 * its stars, and the health preview before the run. Surrender is a small state machine in which a
 * delayed call arms the button. The success rate panel also appears through a delayed call, and in
 * both cases a new request cancels the pending one.
 */
#include <fmt/format.h>

#include "core/data/database.h"
#include "core/data/number_format.h"
#include "core/data/user_data.h"
#include "core/ui/dialog_message.h"
#include "core/ui/localize_text.h"
#include "core/ui/tween.h"
#include "land/editor/ui_manager_defense.h"
#include "platform/animation/animator.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "run/attack.h"
#include "run/in_game_menu.h"
#include "run/player_health_manager.h"
#include "run/player_manager.h"
#include "tutorial/tutorial_manager.h"

namespace zorvers {

namespace {

constexpr float kSurrenderDelay = 10;
// Whole division makes the steps: 32 percent gives no star, 33 one, 66 two, and 99 or 100 three.
constexpr int kPercentPerStar = 33;

// Needs a selected land, as it dereferences without a check. ShowSuccessRate, which can do without
// one, tests for it instead.
const attackData& AttackedLand() { return *Attack::instance->SelectedLandToAttack; }

}  // namespace

void UIManagerDefense::ShowDefender() {
    OtherPlayerInfoAttackMode->SetActive(true);
    OtherPlayerName->SetKeepValueText(AttackedLand().User.name);
    OtherPlayerLevel->SetText(std::to_string(Database::GetLevel(AttackedLand().User.xp)));
}

void UIManagerDefense::ShowSurrenderButton(bool show) {
    SurrenderButton->SetActive(show);
    InGameMenuButton->SetActive(show);
    if (!show) InGameMenuButton->Get<InGameMenu>()->Close();
}

void UIManagerDefense::ActiveSurrenderButton() {
    surrenderArmed = true;
    SurrenderButtonImg->sprite = Database::GetButton("red");
}

void UIManagerDefense::DeactiveSurrenderButton() {
    // A delay left from an earlier start would otherwise arm the button again after it was
    // disarmed.
    CancelCalls("ActiveSurrenderButton");
    surrenderArmed = false;
    SurrenderButtonImg->sprite = Database::GetButton("gray");
}

// Calling this again restarts the full 10 seconds, since the pending call is cancelled first.
void UIManagerDefense::ResetSurrenderBtn() {
    DeactiveSurrenderButton();
    CallLater("ActiveSurrenderButton", kSurrenderDelay, [this] { ActiveSurrenderButton(); });
}

void UIManagerDefense::OnSurrenderClick() {
    // The gray button still receives clicks; this flag is what makes them do nothing.
    if (!surrenderArmed || PlayerManager::CurrentSituation != PlayerSituation::Alive) return;
    const auto answer = [](int button) {
        if (button == 0) PlayerHealthManager::instance->OnSurrender();
    };
    DialogMessage::Show("sure_attack_surrender", "yes,no", "surrender", {}, answer, "green,red");
}

void UIManagerDefense::ShowSuccessRate(bool show, float delay) {
    const auto land = Attack::instance->SelectedLandToAttack;
    // For these two sources the panel keeps its state, and a call that is already pending stays
    // pending.
    if (land && (land->viewSource == ViewSource::ShareCode || land->viewSource == ViewSource::Leaderboard)) return;
    CancleRateInvoke();
    CallLater("ShowSuccessRateInvoke", delay, [this, show] { SuccessRateHolder->SetActive(show); });
}

void UIManagerDefense::CancleRateInvoke() { CancelCalls("ShowSuccessRateInvoke"); }

void UIManagerDefense::CalculateAttackPercent(bool animate) {
    const userLandElixirClass& elixirs = AttackedLand().Elixirs;
    RateText->SetText(fmt::format("{}%", elixirs.AttackPercent));
    ElixirText->SetText(GroupedNumber(elixirs.Collected));
    const int stars = Clamp(elixirs.AttackPercent / kPercentPerStar, 0, static_cast<int>(StarsRate.size()));
    // The texts above are always refreshed, but the stars are touched only when their number
    // changes, so a rise from 40 to 50 percent replays nothing.
    if (stars == gainedStarsCount) return;
    gainedStarsCount = stars;
    if (!animate || stars == 0 || !GetStartAnimator->IsRunning()) return ShowStar();
    GetStartAnimator->Play(std::to_string(stars));
    // Lights the lasting stars 0.1 seconds before the clip ends. ShowStar reads gainedStarsCount
    // when it runs, so it shows the latest number.
    CallLater("ShowStar", GetStartAnimator->Current().length - 0.1f, [this] { ShowStar(); });
}

void UIManagerDefense::ShowStar() {
    for (int index = 0; index < std::ssize(StarsRate); ++index) StarsRate[index]->SetActive(index < gainedStarsCount);
}

// Changes only the alpha and leaves the objects active. The in-game menu is closed on hiding, so
// that it does not stay open behind a faded button.
void UIManagerDefense::ApearAttackUI(bool show, bool otherPlayerInfo) {
    const auto fade = [show](Ref<Object> object) { Tween::alpha(object, 0.2f, show ? 1 : 0); };
    fade(PlayerHealth);
    fade(SurrenderButton);
    fade(InGameMenuButton);
    if (!show) InGameMenuButton->Get<InGameMenu>()->Close();
    if (otherPlayerInfo) fade(OtherPlayerInfoAttackMode);
}

void UIManagerDefense::ShowFilledHealth() {
    if (TutorialManager::instance) return;
    PlayerFilledHealthHolder->SetActive(true);
    const int max = Database::GetPlayerHealth(UserData::Level()), current = Attack::PlayerCurrentHealth;
    playerFilledHealthConvertor.Init(IncType::VALUE, 0, max, current);
    playerFilledHealthConvertor.AddUIText(PlayerFilledHealthSlider->Owner().Find("Text")->Get<Text>());
    playerFilledHealthConvertor.AddUISlider(PlayerFilledHealthSlider);
    playerFilledHealthConvertor.UpdateUI();
    // The convertor was given only the bar's slider, so the bottle gets its range and value here
    // and shows the same share.
    for (const Ref<Slider>& slider : {PlayerFilledHealthSlider, BottleFilledHealthSlider}) {
        slider->SetMax(static_cast<float>(max));
        slider->SetValue(static_cast<float>(current));
    }
}

}  // namespace zorvers
