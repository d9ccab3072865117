/*
 * Drives the screen over a replay: it fills the cards, counts down, changes speed, pauses and at
 * last swaps the running panel for the verdict. Speed and pause ask for a time scale under one
 * shared key, and withdrawing that key ends both. The pitch of the sounds is set apart from the
 * time scale, so it has to be put back as well before another scene starts.
 */
#include "run/replay/replay_mode_ui.h"

#include <fmt/format.h>

#include "core/data/convertor.h"
#include "core/data/database.h"
#include "core/services/audio_manager.h"
#include "core/services/loading.h"
#include "core/services/time_manager.h"
#include "core/ui/localize_text.h"
#include "core/ui/tween.h"
#include "land/editor/ui_manager_defense.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/time_scale.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "run/player_health_manager.h"
#include "run/replay/replay_manager.h"

namespace zorvers {

namespace {

constexpr float kTopSpeed = 4;
constexpr std::string_view kReplaySpeed = "replay";

void SetPitch(float pitch) {
    for (const Ref<AudioSource>& source : AudioManager::GetSinglePlayers()) source->pitch = pitch;
}

void SetSpeed(float speed) {
    time_scale::Ask(kReplaySpeed, speed);
    SetPitch(speed);
}

}  // namespace

void ReplayModeUI::PlayerCard::Fill(const otherUser& player) const {
    const int league = Database::GetActiveLeague(player.cups);
    NameText->SetKeepValueText(player.name);
    LevelText->SetText(std::to_string(player.level));
    LeagueImage->sprite = Database::GetLeagueIcon(league);
    LeagueNameText->SetTranslateText(fmt::format("league_{}", league));
}

void ReplayModeUI::OnCreate() {
    instance = this;
    TimerText->Owner().SetActive(false);
}

// A lost connection can end the scene while the replay is paused or sped up.
void ReplayModeUI::OnDestroy() {
    if (pause || timeScale != 1) DefaultSpeed();
    time_scale::Withdraw(kReplaySpeed);
}

void ReplayModeUI::Init(const otherUser& defender, const otherUser& attacker, float seconds, int attackerCups,
                        int defenderCups) {
    Defender.Fill(defender);
    EndDefender.Fill(defender);
    Attacker.Fill(attacker);
    EndAttacker.Fill(attacker);
    attackerCup = std::to_string(attackerCups);
    defenderCup = std::to_string(defenderCups);
    StartTimer(seconds);
}

void ReplayModeUI::StartTimer(float seconds) {
    running = true;
    timeLeft = seconds;
    TimerText->Owner().SetActive(true);
}

void ReplayModeUI::OnUpdate() {
    if (!running) return;
    timeLeft = std::max(timeLeft - TimeManager::deltaTime, 0.f);
    // The text is still written in the update that ends the countdown, so the last thing shown is
    // zero. Rounding up keeps 0.4 seconds on show as 1 until the time is really out.
    running = timeLeft > 0;
    TimerText->SetText(Convertor::SecToString(static_cast<int>(std::ceil(timeLeft))));
}

void ReplayModeUI::OnReplayTimeScaler() {
    // Goes from 1 to 2 to 4 and then back to 1, because 4 is no longer below the top speed.
    timeScale = timeScale < kTopSpeed ? 2 * timeScale : 1;
    // Choosing a speed during a pause also ends the pause, so the replay runs at the speed the
    // button shows.
    if (pause) OnReplayPause();
    SetSpeed(timeScale);
    TimeScaleBtnText->SetText(fmt::format("{}X", timeScale));
}

void ReplayModeUI::OnReplayPause() {
    pause = !pause;
    // A pause asks for 0 but leaves timeScale alone, so a replay paused at 4 goes on at 4. The
    // pitch needs no change, as the sounds are paused too.
    time_scale::Ask(kReplaySpeed, pause ? 0 : timeScale);
    PauseImage->sprite = pause ? PlaySprite : PauseSprite;
    if (pause)
        AudioManager::PauseAll();
    else
        AudioManager::UnpauseAll();
}

// Puts back the time scale, the pitch and the paused sounds. It is static, so the screen's own
// timeScale, pause flag and button text stay as they are.
void ReplayModeUI::DefaultSpeed() {
    time_scale::Withdraw(kReplaySpeed);
    SetPitch(1);
    AudioManager::UnpauseAll();
}

void ReplayModeUI::EndReplay(bool success) {
    // The verdict is told from the defence's side, so the attacker's success picks the defeat text
    // and colours.
    DefenseStateText->SetTranslateText(success ? "defeat_defense" : "victory_defense");
    DefenseStateText->color = success ? DefenseStateTextDefeatColor : DefenseStateTextVictoryColor;
    BackgroundImage->color = success ? BackgroundImageDefeatColor : BackgroundImageVictoryColor;
    // The server books each side's own change, so each card shows its own player's, whoever won.
    EndAttackerCupText->SetText(attackerCup);
    EndDefenderCupText->SetText(defenderCup);
    if (success) return EndReplayCanvasState();
    // A speed chosen now would last into the next scene.
    ReplayingCanvas->interactable = false;
    // A death gets this delay to play out before the panels are swapped, while an arrival at the
    // bank swaps them at once.
    CallLater("EndReplayCanvasState", PlayerHealthManager::instance->DialogFailDelay,
              [this] { EndReplayCanvasState(); });
}

void ReplayModeUI::EndReplayCanvasState() {
    UIManagerDefense::CanvasGroupModifier(*ReplayingCanvas, false);
    EndReplayCanvas->interactable = EndReplayCanvas->blocksPointer = true;
    Tween::alpha(EndReplayCanvas->Owner(), 0.5f, 1);
}

void ReplayModeUI::OnAgainPlay() { Loading::LoadScene("DefenseEditor"); }

void ReplayModeUI::OnBackToCastleClicked() {
    DefaultSpeed();
    // The controls go dead after the reset, so that no new speed or pause can be asked for while
    // the next scene loads.
    ReplayingCanvas->interactable = false;
    ReplayManager::instance->Stop();
    Loading::LoadScene("Castle");
}

}  // namespace zorvers
