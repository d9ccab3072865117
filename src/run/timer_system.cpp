/*
 * Counts a run's time down, warns near the end and, once the time is out, hurts the hero at
 * intervals. StartTimer sets up a try, and OnUpdate takes it through the optional wait, the
 * countdown and the warning. The damage then comes from a repeating call with the countdown
 * already stopped. That call is ended by Damage itself or by the next StartTimer.
 */
#include "run/timer_system.h"

#include "core/data/convertor.h"
#include "core/services/audio_manager.h"
#include "core/ui/localize_text.h"
#include "platform/scene/time.h"
#include "run/attack.h"
#include "run/input_manager.h"
#include "run/player_health_manager.h"
#include "run/player_manager.h"
#include "run/tutorial_run.h"

namespace zorvers {
namespace {

constexpr float kLongestWaitForFirstMove = 20;

}  // namespace

void TimerSystem::OnCreate() {
    instance = this;
    txtTimer = Owner().Get<LocalizeText>();
    aud = Owner().Get<AudioSource>();
    txtTimer->SetEnabled(false);
}

void TimerSystem::OnStart() {
    // Under the tutorial's progress bar.
    if (IsTutorialRun()) Owner().Ui().SetAnchoredPosition({0, -85});
}

void TimerSystem::StartTimer(int seconds) {
    running = true;
    totalTime = seconds;
    timeLeft = static_cast<float>(seconds);
    // Whole-number division: 90 seconds warn below 15 and 100 below 16. Fewer than 6 give 0, and
    // then no warning comes.
    warningTreshold = seconds / 6;
    warningState = false;
    // The text still holds where the last try stopped; the clock must not show it for a frame.
    txtTimer->SetText(Convertor::SecToString(seconds));
    txtTimer->SetEnabled(true);
    txtTimer->color = NormalColor;
    // Ends the damage of a try that ran out of time, which would otherwise go on under the new
    // clock.
    CancelAllCalls();
    waitsForFirstMove = IsTutorialRun() && TutorialManager::CurrentTutorialState == TutorialStates::FirstAttack;
    waitedForFirstMove = 0;
}

void TimerSystem::StopTimer() {
    if (!instance) return;
    instance->running = false;
    instance->txtTimer->SetEnabled(false);
    instance->aud->Stop();
}

// With 42.4 of 60 seconds left this gives 18, as the rest is rounded first.
int TimerSystem::GetTimePassed() { return instance->totalTime - RoundToInt(instance->timeLeft); }

void TimerSystem::OnUpdate() {
    if (!running) return;
    if (waitsForFirstMove) {
        // A player who never steers still comes to the end of the try, a while later.
        waitedForFirstMove += Time::Delta();
        const bool moved = InputManager::CurrentInput() != Vec2{0} || InputManager::JumpPressed();
        // The clock stands at its full time until the player moves, jumps or has waited too long.
        if (!moved && waitedForFirstMove < kLongestWaitForFirstMove) return;
        waitsForFirstMove = false;
    }
    timeLeft -= Time::Delta();
    if (timeLeft < 0) {
        running = false;
        timeLeft = 0;
        // The countdown was stopped above, so this call is set up once per try.
        CallEvery("Damage", 0, static_cast<float>(Attack::TimeDamageInterval), [this] { Damage(); });
    } else if (timeLeft < static_cast<float>(warningTreshold) && !warningState) {
        // Keeps the sound from starting anew on each later frame below the threshold.
        warningState = true;
        aud->mute = AudioManager::IsAudioMute();
        aud->Play();
        txtTimer->color = WarningColor;
    }
    // Rounded up, so zero shows only when the time is out.
    txtTimer->SetText(Convertor::SecToString(CeilToInt(timeLeft)));
}

void TimerSystem::Damage() {
    const PlayerSituation phase = PlayerManager::CurrentSituation;
    if (phase == PlayerSituation::Dead || phase == PlayerSituation::End)
        CancelAllCalls();
    else
        PlayerHealthManager::instance->TimeDamage();
}

}  // namespace zorvers
