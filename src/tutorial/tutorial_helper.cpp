/*
 * Makes and removes the puppets of the tutorial's cinematics and times what follows a goblin's
 * end. The getters keep each puppet's animator in a field, which the Delay routines use later to
 * find and destroy it. A death clears the puppet away in a puff of particles; soon after, the
 * manager supplies the body, and the hand, the gold display and a hint direct the player to it.
 * Skipping takes the shortcut through LeaveBody. DestroyGoblin ends the routines as well as the
 * puppets.
 */
#include "tutorial/tutorial_helper.h"

#include <cmath>

#include "castle/ui_manager.h"
#include "core/data/database.h"
#include "core/services/loading.h"
#include "land/editor/defense.h"
#include "platform/animation/animator.h"
#include "platform/particles/particle_system.h"
#include "platform/render/camera.h"
#include "platform/scene/templates.h"
#include "platform/scene/time.h"
#include "platform/timeline/director.h"
#include "run/attack.h"
#include "run/dead_body.h"
#include "tutorial/tutorial_manager.h"

namespace zorvers {
namespace {

// In seconds, counted from the call that starts the routine and not from the director's time, so a
// change of the cinematic's speed does not by itself shift them.
constexpr float kWeakGoblinDies = 14, kStrongGoblinDies = 9.08f, kCastleGoblinStays = 10;
constexpr float kBodyAfterDeath = 0.2f, kHandAfterBody = 6;
const Vec3 kDeathPlace{42.1f, 6.36f, -1.77f};
const Vec2 kWeakHint{-560, 100}, kStrongHint{25, 100};
/// On the holder, whose turn stands the body up 2 below it: by the body's right side, half-way up.
const Vec3 kHandBesideBody{1.1f, 0, 0.9f};

Ref<Animator> Spawn(const std::string& path, Vec3 position, Quat rotation, Vec3 scale, Ref<Object> parent) {
    const Ref<Object> puppet = Instantiate(path, position, rotation);
    puppet->SetLocalScale(scale);
    if (parent) puppet->SetParent(parent);
    return puppet->GetInChildren<Animator>();
}

/// The hand points at the body from its right, on the turned holder that the body was made in: from above it would
/// hide the fallen goblin's name and gold, which stand over the body.
void PointAtBody(TutorialManager& tutorial, const DeadBody& body) {
    // The skip screen would take the tap that the hand asks for.
    tutorial.DestroyScreenSkip();
    // A body without a parent serves as its own holder.
    Object& holder = body.Owner().Parent() ? *body.Owner().Parent() : body.Owner();
    tutorial.InstantiateHelperPointer(holder, kHandBesideBody, Euler(-90, 0, 0) * Euler(0, 0, -90), Vec3{0.01f});
}

}  // namespace

void TutorialHelper::OnCreate() {
    instance = this;
    playableDirector = Owner().Get<Director>();
}

// Makes a new puppet on every call and overwrites the handle, so an earlier goblin has to be
// removed first or nothing here can reach it any more.
Ref<Animator> TutorialHelper::GetStrongeGoblinAnimator(Vec3 position, Vec3 scale, Ref<Object> parent) {
    strongeCloneGoblin = Spawn(MainGoblin, position, {}, scale, parent);
    strongeCloneGoblin->Owner().Root().name = "Goblin";
    return strongeCloneGoblin;
}

Ref<Animator> TutorialHelper::GetWeakGoblinAnimator(Vec3 position, Vec3 scale, Ref<Object> parent) {
    weakCloneGoblin = Spawn(MainGoblin + "Weak", position, {}, scale, parent);
    weakCloneGoblin->Owner().Root().name = "Goblin";
    return weakCloneGoblin;
}

// Falls back to a goblin at the origin, at full size and without a parent, when none was made
// before.
Ref<Animator> TutorialHelper::GetGoblinAnimator() {
    if (!strongeCloneGoblin) GetStrongeGoblinAnimator({}, Vec3{1}, {});
    return strongeCloneGoblin;
}

// Made once and then reused: while a witch exists, the position, rotation, scale and parent of
// later calls are ignored. The hero's getter works the same way.
Ref<Animator> TutorialHelper::GetWitchAnimator(Vec3 position, Vec3 rotation, Vec3 scale, Ref<Object> parent) {
    if (!cloneWitch) cloneWitch = Spawn(Witch, position, Euler(rotation), scale, parent);
    return cloneWitch;
}

Ref<Animator> TutorialHelper::GetZorverAnimator(Vec3 position, Vec3 rotation, Ref<Object> parent) {
    if (!cloneZorver) cloneZorver = Spawn(Zorver, position, Euler(rotation), Vec3{1}, parent);
    return cloneZorver;
}

// Passing false is not the same as passing nothing: false removes the castle goblin quietly, while
// the call without an argument plays the strong goblin's death.
void TutorialHelper::DelayBeforeDestroyGoblinBody(bool secondryGoblin) { StartRoutine(Delay(secondryGoblin)); }
void TutorialHelper::DelayBeforeDestroyGoblinBody() { StartRoutine(Delay()); }

// Takes the handle by reference to clear it for the caller's field. The particles appear even if
// the puppet has already gone.
void TutorialHelper::Die(Ref<Animator>& goblin) {
    SpawnParticles(DeadBodyParticle, kDeathPlace, 2);
    if (goblin) goblin->Owner().Root().Destroy();
    goblin = {};
}

void TutorialHelper::LeaveBody(const std::string& hint, Vec2 pos) {
    const Ref<TutorialManager> tutorial = TutorialManager::instance;
    if (!tutorial) return;
    // Without a body only the hand is left out; the gold display and the hint still come.
    if (const Ref<DeadBody> body = tutorial->GoblinDeadBody()) PointAtBody(*tutorial, *body);
    if (UIManager::instance) UIManager::instance->GoldHolder()->SetActive(true);
    tutorial->ShowHint(hint, pos);
}

Routine TutorialHelper::Delay(bool secondryGoblin) {
    if (!secondryGoblin) {
        // This goblin just leaves: no particles, no body and no hint.
        co_await Seconds(kCastleGoblinStays);
        if (strongeCloneGoblin) strongeCloneGoblin->Owner().Root().Destroy();
        co_return;
    }
    // The goblin dies at 14 s, the body is fetched at 14.2 s, and the hand and hint follow at 20.2
    // s. The strong goblin's hand comes with its body, at 9.28 s.
    co_await Seconds(kWeakGoblinDies);
    Die(weakCloneGoblin);
    co_await Seconds(kBodyAfterDeath);
    const Ref<TutorialManager> tutorial = TutorialManager::instance;
    if (!tutorial) co_return;
    const Ref<DeadBody> body = tutorial->GoblinDeadBody();
    co_await Seconds(kHandAfterBody);
    // Tested only now, since the body may have gone during the wait.
    if (body) PointAtBody(*tutorial, *body);
    if (UIManager::instance) UIManager::instance->GoldHolder()->SetActive(true);
    tutorial->ShowHint("tut_hint_witch_wgoblin", kWeakHint);
}

Routine TutorialHelper::Delay() {
    co_await Seconds(kStrongGoblinDies);
    Die(strongeCloneGoblin);
    co_await Seconds(kBodyAfterDeath);
    LeaveBody("tut_hint_witch_sgoblin", kStrongHint);
}

void TutorialHelper::DestroyGoblin() {
    // Comes first, because a waiting Delay would otherwise still play the particles and bring up
    // the hand and hint for a goblin that was removed.
    StopAllRoutines();
    for (Ref<Animator>* goblin : {&strongeCloneGoblin, &weakCloneGoblin}) {
        if (*goblin) (*goblin)->Owner().Root().Destroy();
        *goblin = {};
    }
}

// Does not stop a waiting Delay; DestroyGoblin does that.
void TutorialHelper::SkipGoblin(const std::string& hint, Vec2 pos) { LeaveBody(hint, pos); }

void TutorialHelper::SetPlayableDirectorTime(double time) {
    if (!playableDirector) return;
    // The cinematic may have been paused or sped up, so the jump also returns it to normal speed.
    playableDirector->SetSpeed(1);
    playableDirector->SetTime(static_cast<float>(time));
}

void TutorialHelper::FirstAttackOnClick() {
    Attack::SetSingleLevelCode(1);
    Database::PlayerMode = PlayerMode::SinglePlayView;
    // The level, the mode and the stage are all set before the scene is loaded, as the manager
    // acts on the current stage when a scene arrives.
    if (TutorialManager::instance)
        TutorialManager::instance->SetNextState(TutorialStates::FirstAttack, "Single1_Started");
    Loading::LoadScene("DefenseEditor");
}

void TutorialHelper::GiveMeFive() { TutorialManager::PlayableControl(25.6); }

void TutorialHelper::RectScaler(Ref<Object> rectTransform) { StartRoutine(Scale(rectTransform)); }

Routine TutorialHelper::Scale(Ref<Object> rectTransform) {
    while (rectTransform) {
        // The exponent swings between -1 and 1, so the scale pulses between 0.98 and about 1.02,
        // once in roughly 0.84 s. It replaces the object's own scale instead of multiplying it.
        rectTransform->SetLocalScale(std::pow(0.98f, std::sin(7.5f * Time::Now())));
        co_await NextFrame();
    }
    StopAllRoutines();
}

}  // namespace zorvers
