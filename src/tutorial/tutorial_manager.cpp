/*
 * Keeps the tutorial's current stage and step, stores them between launches and starts the
 * matching stage code. OnStart reads the stored progress, the SetNext methods write it, and
 * InitTutorial or ProcessState then picks a handler by the stage. The object outlives scene
 * changes, so each loaded scene first clears what the last one left and is then prepared. OnUpdate
 * times the hints of a run. Once the last stage is reached, the object clears its tools away and
 * destroys itself, and others must expect instance to be empty.
 */
#include "tutorial/tutorial_manager.h"

#include <limits>

#include "castle/ui_manager.h"
#include "core/data/enum_names.h"
#include "core/services/analytics.h"
#include "platform/audio/audio_source.h"
#include "platform/base/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/scenes.h"
#include "platform/scene/time.h"
#include "platform/storage/preferences.h"
#include "rewards/dialog_card_upgrade.h"
#include "run/input_manager.h"
#include "run/player_manager.h"

namespace zorvers {

namespace {

const ResetAtLaunch statics{TutorialManager::CurrentTutorialState, TutorialManager::TutorialStep,
                            TutorialManager::increasedHealth};

constexpr const char* kStateKey = "CurrentTutorialState";
constexpr const char* kStepKey = "TutorialStep";

/// The start-up scenes, in which a finished tutorial still keeps its object.
bool IsStartUpScene(const std::string& scene) { return scene == "First" || scene == "Menu"; }

}  // namespace

void TutorialManager::OnCreate() {
    // Must stay alive through scene loads, as OnSceneLoaded carries the tutorial from one scene to
    // the next.
    Owner().KeepAcrossScenes();
    instance = this;
}

void TutorialManager::OnEnable() {
    // The callback holds this object, so OnDisable has to remove it under the same key.
    Scenes::loaded.Add(this, [this](const std::string& scene) { OnSceneLoaded(scene); });
}

void TutorialManager::OnDisable() { Scenes::loaded.Remove(this); }

void TutorialManager::OnStart() {
    // The last child is not part of the sound pool: with four children, the first three are looked
    // at. Those without an audio source are passed over, and with no children the loop does not
    // run.
    const int pooled = Owner().ChildCount() - 1;
    for (int i = 0; i < pooled; ++i) {
        if (const Ref<AudioSource> source = Owner().Child(i).Get<AudioSource>()) singlePlayers.push_back(source);
    }
    // If two clips share a name, the first one stays.
    for (const AudioClip& clip : singleClips) singles.emplace(clip.Name(), clip);
    // A damaged store that names no stage counts as a finished tutorial: a player is never led back to its start.
    CurrentTutorialState = EnumNamed(Preferences::GetString(kStateKey, NameOf(TutorialStates::DefenseEntrance)),
                                     TutorialStates::EndOfTutorial);
    // With nothing stored, a new player gets step 0 of DefenseEntrance, the default passed above.
    // Only a stored name that matches no stage ends the tutorial.
    TutorialStep = Preferences::GetInt(kStepKey, 0);
}

void TutorialManager::SetNextState(TutorialStates state) {
    // Stored by name, so reordering the stages does no harm, but renaming one makes older saves
    // count as finished. The step is left as it was, and nothing starts until InitTutorial or
    // ProcessState is called.
    Preferences::SetString(kStateKey, NameOf(state));
    CurrentTutorialState = state;
}

void TutorialManager::SetNextState(TutorialStates state, const std::string& milestone) {
    SetNextState(state);
    SendAnalytics(milestone);
}

void TutorialManager::SetNextStep(int step, const std::string& milestone) {
    Preferences::SetInt(kStepKey, step);
    TutorialStep = step;
    SendAnalytics(milestone);
}

// For advances that change both: stage and step are stored together before the milestone is sent.
// Like the other SetNext methods, it does not start the stage.
void TutorialManager::SetNextStateAndNextStep(TutorialStates state, int step, const std::string& milestone) {
    Preferences::SetString(kStateKey, NameOf(state));
    Preferences::SetInt(kStepKey, step);
    CurrentTutorialState = state;
    TutorialStep = step;
    SendAnalytics(milestone);
}

void TutorialManager::ChangeStep(int step, const std::string& milestone) {
    // Has to come before ProcessState, whose handlers work from the static stage and step.
    SetNextStep(step, milestone);
    ProcessState();
}

void TutorialManager::SendAnalytics(const std::string& milestone) { Analytics::TutorialCompeleted(milestone); }

// Differs from ProcessState in the stages that need setting up in a fresh scene: DefenseDesign and
// DefenseSuccess go through their Init methods here, and the third, fourth and retried attacks
// start only here. A new stage needs a case in both switches; having no default lets the compiler
// warn about one that was forgotten.
void TutorialManager::InitTutorial() {
    switch (CurrentTutorialState) {
        case TutorialStates::DefenseEntrance: return DefenseEntrance();
        case TutorialStates::FirstAttack: return FirstAttack();
        case TutorialStates::DefenseDesign: return InitDefenseDesign();
        case TutorialStates::IntroducingUpgradeCard: return IntroducingUpgradeCard();
        case TutorialStates::SecondAttack: return SecondAttack();
        case TutorialStates::DefenseSuccess: return InitDefenseSuccess();
        case TutorialStates::ThirdAttack: return InitThirdAttack();
        case TutorialStates::FourthAttack: return InitFourthAttack();
        case TutorialStates::CastleEvents: return CastleEvents();
        case TutorialStates::RetryThirdAttack: return InitRetryThirdAttack();
        case TutorialStates::RoadMap: return RoadMap();
        case TutorialStates::SetName: return SetName();
        case TutorialStates::OnlineAttack: return OnlineAttack();
        case TutorialStates::EndOfTutorial: return CompletionOfTraining();
    }
}

void TutorialManager::ProcessState() {
    switch (CurrentTutorialState) {
        case TutorialStates::DefenseEntrance: return DefenseEntrance();
        case TutorialStates::FirstAttack: return FirstAttack();
        case TutorialStates::DefenseDesign: return DefenseDesign();
        case TutorialStates::IntroducingUpgradeCard: return IntroducingUpgradeCard();
        case TutorialStates::SecondAttack: return SecondAttack();
        case TutorialStates::DefenseSuccess: return DefenseSuccess();
        case TutorialStates::CastleEvents: return CastleEvents();
        case TutorialStates::RoadMap: return RoadMap();
        case TutorialStates::SetName: return SetName();
        case TutorialStates::OnlineAttack: return OnlineAttack();
        case TutorialStates::EndOfTutorial: return CompletionOfTraining();
        // An advance within these attacks starts nothing by itself.
        case TutorialStates::ThirdAttack:
        case TutorialStates::FourthAttack:
        case TutorialStates::RetryThirdAttack: return;
    }
}

void TutorialManager::OnSceneLoaded(const std::string& scene) {
    if (!IsStartUpScene(scene) && CurrentTutorialState == TutorialStates::EndOfTutorial) {
        // Cleared before the object goes, so that code testing instance finds no tutorial. The
        // early return also skips preparing the scene.
        instance = nullptr;
        return Owner().Destroy();
    }
    // Hints that were timed for the land just left would land in a scene without its HUD.
    for (const char* pending : {"CreateViewHint", "DropItemHint"}) CancelCalls(pending);
    joystickHintShow = false;
    // Set ahead of the clock to give a new scene a longer grace: loaded at 10 s with a delay of 3,
    // it becomes 13, so the joystick hint comes after 16 s at the earliest unless the time is
    // reset before.
    lastInputTime = Time::Now() + showJoystickHintDelay;
    DestroyHint();
    DestroySubtitle();
    if (controlButtonTransform) controlButtonTransform->Destroy();
    // Comes last, so that the clearing above cannot take away what the preparation makes.
    PrepareScene(scene);
}

void TutorialManager::OnUpdate() {
    if (joystickHintShow && PlayerManager::CurrentSituation == PlayerSituation::Alive) {
        const float now = Time::Now();
        // Only sideways movement counts; it removes the hint and restarts the wait.
        if (InputManager::CurrentInput().x != 0) {
            lastInputTime = now;
            DestroyJoystickHintButton();
        } else if (now - lastInputTime > showJoystickHintDelay) {
            // The largest float keeps the difference far below zero, so the hint is not made again
            // on each frame. Moving sideways sets a real time and arms it once more.
            lastInputTime = std::numeric_limits<float>::max();
            JoystickHint();
        }
    }
    ExpireRunHints();
    KeepHintOffTheRooms();
    if (enteredChain) {
        const float vertical = InputManager::CurrentInput().y;
        // Climbing takes a firm push up or down: 0.8 dismisses the hint, 0.79 leaves it.
        if (vertical >= 0.8f || vertical <= -0.8f) {
            DestroyChainHintButton();
            enteredChain = false;
        }
    }
}

// The canvas, camera and hints are separate objects, so each is destroyed by hand rather than left
// to go with this one. Those that may not exist in the current scene are tested first.
void TutorialManager::CompletionOfTraining() {
    Log::Info("End of Tutorial!");
    Preferences::SetInt("show_rate_end_tutorial", 1);
    if (tutorialCanvasClone) tutorialCanvasClone->Destroy();
    if (const Ref<Object> camera = Object::FindInScene("Tutorial Camera")) camera->Destroy();
    DestroySubtitle();
    DestroyOptions();
    DestroyBlackScreen();
    DestroyScreenSkip();
    DestroyHint();
    if (UIManager::instance) UIManager::instance->AppearRightsideGo();
    if (controlButtonTransform) controlButtonTransform->Destroy();
    // A paused or sped-up cinematic may have changed the time scale, and the game would go on at
    // that pace with no control bar left to reset it.
    ApplyTimeScale(1);
    instance = nullptr;
    Owner().Destroy();
}

void TutorialManager::RemoveObjectWhenConnectionLost() {
    if (CardAwardGO) CardAwardGO->Destroy();
    // The dialog is only hidden, while the award card is destroyed.
    if (DialogCardUpgrade::instance) DialogCardUpgrade::instance->Owner().SetActive(false);
}

}  // namespace zorvers
