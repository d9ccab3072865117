/*
 * Lets the player pause, speed up and skip the tutorial. ShowSkipButton builds the button bar or
 * shows it again; its buttons end either in ApplyTimeScale, which hands one factor to the clock,
 * the pooled sounds and the dialog voice, or in Skip. A tap area behind the controls also leads to
 * Skip, but needs a second tap. Skip brings the speed back to 1, removes that area, lets SkipJump
 * choose a target from the current state and step, and then silences the sounds. The pause and
 * speed flags are shared, so that ending a pause can bring back the chosen speed.
 */
#include "castle/castle.h"
#include "castle/ui_manager.h"
#include "castle/witch_manager.h"
#include "core/services/dialog_manager.h"
#include "core/services/loading.h"
#include "core/ui/localize_text.h"
#include "core/ui/tween.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/scenes.h"
#include "platform/scene/templates.h"
#include "platform/scene/time.h"
#include "platform/timeline/director.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "tutorial/introducing.h"
#include "tutorial/tutorial_helper.h"
#include "tutorial/tutorial_manager.h"
#include "tutorial/tutorial_speed.h"

namespace zorvers {

namespace {

// The same constant sets the speed and is compared for exact equality in CreateSkipButton, so both
// places have to go on using it.
constexpr float kFastScale = 3;
constexpr const char* kPauseSprite = "Tutorial/Pause";
constexpr const char* kPlaySprite = "Tutorial/Play";

/// Where the control bar and the skip screen live: the curtain on the cup road, which the road's dialogs cover.
Ref<Object> ControlsParent() {
    if (TutorialManager::CurrentTutorialState == TutorialStates::RoadMap && Loading::instance)
        return Loading::instance->Owner();
    // With neither owner present the result is empty, and both builders then return with nothing
    // made and their members still null, so a later call can try again.
    return UIManager::instance ? Ref<Object>{UIManager::instance->Owner()} : Ref<Object>{};
}

// A figure that is not in the scene is passed over, so a skip can still go on to its jump.
void Trigger(const Ref<Animator>& animator, std::string_view name) {
    if (animator) animator->SetTrigger(name);
}

}  // namespace

// Clock and sound have to change together, or voices would drift from the cinematic. Pause, speed
// and skip come through here for that reason.
void TutorialManager::ApplyTimeScale(float scale) {
    time_scale::Ask(kTutorialSpeed, scale);
    SinglePlayers(scale);
    if (DialogManager::Instance) DialogManager::Instance->TutorialSpeakerPitch(scale);
}

// The first showing builds the bar and returns at once; later ones turn the existing buttons on,
// reset the two flags and add the tap area. Hiding keeps the bar for reuse but destroys the tap
// area.
void TutorialManager::ShowSkipButton(bool show) {
    if (show && !controlButtonTransform) return CreateSkipButton();
    // The speed switch is optional in the bar, and before the bar is built all three are null, so
    // each one is tested.
    for (const Ref<Object>& button : {pauseButtonGo, speedButtonGo, speedSwitchGo}) {
        if (button) button->SetActive(show);
    }
    if (!show) return DestroyScreenSkip();
    if (pauseBtnImg) pauseBtnImg->sprite = Sprite::Load(kPauseSprite);
    speedPressed = pausePressed = false;
    CreateSkipScreen();
}

// Finds its parts by child index: child 0 of the bar holds pause at 0, skip at 1 and, where there
// is a third, speed at 2. BuildSkipButton has to keep that order.
void TutorialManager::CreateSkipButton() {
    const Ref<Object> parent = ControlsParent();
    if (!parent) return;
    controlButtonTransform = Instantiate("Tutorial/Skip Button", parent);
    Object& buttons = controlButtonTransform->Child(0);
    pauseButtonGo = buttons.Child(0);
    pauseButtonGo->Get<Button>()->onClick.Add(this, [this] { PauseTutorial(); });
    pauseBtnImg = pauseButtonGo->Child(0).Get<Image>();
    pauseBtnImg->sprite = Sprite::Load(kPauseSprite);
    // Holds the skip button, as its handler shows; the button that changes the speed is kept in
    // speedSwitchGo.
    speedButtonGo = buttons.Child(1);
    speedButtonGo->Get<Button>()->onClick.Add(this, [this] { Skip(); });
    if (buttons.ChildCount() > 2) {
        Object& speed = buttons.Child(2);
        speedSwitchGo = speed;
        speed.Get<Button>()->onClick.Add(this, [this] { SpeedControlTutorial(); });
        speedText = speed.GetInChildren<LocalizeText>();
        // The bar may be built while the speed is already raised, so the label is taken from the
        // running speed and not from speedPressed.
        if (speedText) speedText->SetTheText(TutorialSpeed() == kFastScale ? "2X" : "1X");
    }
    if (!SetProperty) return;
    controlButtonTransform->Ui().SetAnchoredPosition(Vec2{ControlsPosition});
    controlButtonTransform->GetOrAdd<Canvas>().sortingOrder = CurrentTutorialState == TutorialStates::RoadMap ? 11 : 6;
}

// Harmless to repeat: while a tap area exists, the call returns before touching it.
// DestroyScreenSkip nulls skipTransform, which is what allows the next one to be built.
void TutorialManager::CreateSkipScreen() {
    if (skipTransform) return;
    const Ref<Object> parent = ControlsParent();
    if (!parent) return;
    skipTransform = Instantiate("Tutorial/Skip Screen", parent);
    skipTransform->MoveToFirst();
    skipTransform->Get<Button>()->onClick.Add(this, [this] { ScreenSkip(); });
    screenSkipTextGO = skipTransform->Child(0);
    // The prompt starts at scale 0, present but unseen, until the first tap makes it grow.
    screenSkipTextGO->SetLocalScale(Vec3{0});
    screenSkip = false;
}

void TutorialManager::ScreenSkip() {
    if (screenSkip) {
        screenSkip = false;
        CancelCalls("CancleSkip");
        if (screenSkipTextGO) screenSkipTextGO->SetLocalScale(Vec3{0});
        return Skip();
    }
    // The pending withdrawal doubles as the sign that the prompt is up. Without this test, an
    // early second tap would start the tween and both calls again.
    if (IsCallPending("CancleSkip")) return;
    if (screenSkipTextGO) Tween::scale(screenSkipTextGO, 0.1f, Vec3{0}, Vec3{1}).delay = 0.2f;
    CallLater("CancleSkip", 2, [this] { CancleSkip(); });
    CallLater("DelayToSkip", 0.5f, [this] { DelayToSkip(); });
}

// Arming late keeps a quick double tap from skipping by accident.
void TutorialManager::DelayToSkip() { screenSkip = true; }

// Runs both as the delayed withdrawal and as cleanup, so it cancels its own call as well as the
// arming one.
void TutorialManager::CancleSkip() {
    screenSkip = false;
    CancelCalls("CancleSkip");
    CancelCalls("DelayToSkip");
    // Tweens go before the scale is reset; one still running would make the prompt grow again.
    if (screenSkipTextGO) {
        while (const Ref<Tween> pending = screenSkipTextGO->Get<Tween>()) pending->DestroyComponent();
        screenSkipTextGO->SetLocalScale(Vec3{0});
    }
}

void TutorialManager::DestroyScreenSkip() {
    if (skipTransform) skipTransform->Destroy();
    // The prompt went with its parent. Its reference is nulled before CancleSkip, which then
    // clears just the flag and the delayed calls.
    skipTransform = nullptr;
    screenSkipTextGO = nullptr;
    CancleSkip();
}

// Speed returns to 1 before the jump, so playback goes on at normal pace from the new place, even
// when the skip was pressed during a pause.
void TutorialManager::Skip() {
    if (!Introducing::instance && TutorialHelper::instance) TutorialHelper::instance->DestroyGoblin();
    if (TutorialSpeed() != 1) ApplyTimeScale(1);
    DestroyScreenSkip();
    SkipJump();
    if (DialogManager::Instance) DialogManager::Instance->TutorialAudioStop();
    for (const Ref<AudioSource>& source : singlePlayers) {
        if (!source) continue;
        source->Stop();
        // Dropping the clip as well leaves the source with nothing of the cut scene to resume.
        source->clip = {};
    }
}

// Chooses by state first and by step within it; a pair without a case leaves the playback where it
// is. While an Introducing exists, step 1 of DefenseDesign seeks its director to 106.
void TutorialManager::SkipJump() {
    const int step = TutorialStep;
    const Ref<TutorialHelper> helper = TutorialHelper::instance;
    switch (CurrentTutorialState) {
        case TutorialStates::DefenseEntrance: return PlayableControl(1, 56.5);
        case TutorialStates::DefenseDesign:
            if (step == 1) {
                if (Introducing::instance) return IntroductionPlayableControl(1, 106);
                return PlayableControl(1, TrapPlaced ? 14.2 : 6.3);
            }
            if (step == 2) return PlayableControl(1, 23);
            if (step == 3) {
                if (helper) helper->SkipGoblin("tut_hint_witch_wgoblin", {-560, 100});
                return PlayableControl(1, 55);
            }
            if (step == 4) return PlayableControl(1, 100);
            return;
        case TutorialStates::IntroducingUpgradeCard:
            if (helper && helper->GetWitchAnimator()) {
                Trigger(helper->GetZorverAnimator(), "Idle");
                Trigger(helper->GetWitchAnimator(), "Idle");
            }
            return PlayableControl(1, 20.5);
        case TutorialStates::DefenseSuccess:
            if (step == 1) return IntroductionPlayableControl(1, 119.15);
            if (step == 2) {
                if (helper) helper->SkipGoblin("tut_hint_witch_sgoblin", {25, 100});
                return PlayableControl(1, 9);
            }
            if (step == 3) return PlayableControl(1, 37);
            return;
        case TutorialStates::CastleEvents:
            if (step == 1 && Scenes::Current() == "DefenseEditor") return IntroductionPlayableControl(1, 137.3);
            // Below this line the castle exists and the step is 1 or 4, so what follows the step 1
            // block belongs to step 4 alone.
            if (!Castle::instance || (step != 1 && step != 4)) return;
            if (step == 1) {
                Castle::instance->CastleCamera(false, {1.5371f, -16.035f, -20});
                SelectRoom(false, "IntroducingWitch'sRoom", true, true, true);
                Trigger(WitchManager::GetAnimator(), "Idle");
                if (helper) helper->SetPlayableDirectorTime(8.25);
                return;
            }
            Castle::instance->CastleCamera(false, {-13.9f, -38.55f, -20});
            SelectRoom(false, "IntroducingGoldMine", true, false, true);
            Trigger(WitchManager::GetAnimator(), "Idle");
            SetNextStep(5, "Collect");
            ProcessState();
            if (helper) helper->SetPlayableDirectorTime(18);
            return;
        case TutorialStates::RoadMap:
            if (!Introducing::instance) return;
            switch (Introducing::GetIntroducingType()) {
                case IntroducingType::RoadmapCup: return IntroductionPlayableControl(1, 26);
                case IntroducingType::League: return IntroductionPlayableControl(1, 68.5);
                // Introduction types without a time of their own go to 0.
                default: return IntroductionPlayableControl(1, 0);
            }
        default: return;
    }
}

void TutorialManager::IntroductionPlayableControl(float speed, double time) {
    if (!Introducing::instance || !Introducing::instance->Director) return;
    Introducing::instance->Seek(speed, static_cast<float>(time));
}

// Leaving a pause restores the speed chosen before it: with the speed switch on, the scale goes
// from 3 to 0 and back to 3. The icon shows what the next press will do.
void TutorialManager::PauseTutorial() {
    pausePressed = !pausePressed;
    if (pausePressed) {
        ApplyTimeScale(0);
        if (pauseBtnImg) pauseBtnImg->sprite = Sprite::Load(kPlaySprite);
        return;
    }
    if (pauseBtnImg) pauseBtnImg->sprite = Sprite::Load(kPauseSprite);
    ApplyTimeScale(speedPressed ? speedTimeScale : 1);
}

// Also ends a pause, because the new scale replaces the 0; the flag and the icon have to follow,
// or the next press on pause would seem to do nothing.
void TutorialManager::SpeedControlTutorial() {
    speedPressed = !speedPressed;
    speedTimeScale = speedPressed ? kFastScale : 1;
    ApplyTimeScale(speedTimeScale);
    if (speedText) speedText->SetTheText(speedPressed ? "2X" : "1X");
    pausePressed = false;
    if (pauseBtnImg) pauseBtnImg->sprite = Sprite::Load(kPauseSprite);
}

void TutorialManager::TutorialDefaultSpeed() {
    ApplyTimeScale(1);
    DestroyScreenSkip();
    if (pauseBtnImg) pauseBtnImg->sprite = Sprite::Load(kPauseSprite);
    pausePressed = false;
}

// Takes the players in turn, so sounds may overlap: with four of them the fifth sound reuses the
// first player and cuts off what it was playing. An unknown name is ignored, and the test for an
// empty pool also protects the modulo from a zero divisor.
void TutorialManager::PlaySoundSingle(const std::string& clipName) {
    const auto found = singles.find(clipName);
    if (found == singles.end() || singlePlayers.empty()) return;
    const Ref<AudioSource> source = singlePlayers[singleQueue];
    singleQueue = (singleQueue + 1) % singlePlayers.size();
    if (source) source->Play(found->second);
}

// Idle players get the pitch too, so a sound started later on one of them already matches the
// current speed.
void TutorialManager::SinglePlayers(float pitch) {
    for (const Ref<AudioSource>& source : singlePlayers) {
        if (source) source->pitch = pitch;
    }
}

}  // namespace zorvers
