/*
 * Runs the hints a player meets during a run, and the highlight panel with its button. Boxes laid
 * under the wall's items root mark where a hint belongs; showing the jump, wall, chain or damage
 * hint also notes where the hero stands, and ExpireRunHints later measures from that place. Timers
 * and touches can end a hint too. The wall and trap damage hints share one slot, wallJumpHintGO,
 * together with its place and its timer, so either one replaces the other.
 */
#include "core/data/database.h"
#include "core/services/loading.h"
#include "land/editor/ui_manager_defense.h"
#include "land/wall.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/scene/templates.h"
#include "platform/scene/time.h"
#include "platform/storage/preferences.h"
#include "platform/ui/button.h"
#include "platform/ui/pointer.h"
#include "run/input_drag_listener.h"
#include "run/input_manager.h"
#include "run/player_controller.h"
#include "run/player_manager.h"
#include "tutorial/cinematic_helpers.h"
#include "tutorial/tutorial_helper.h"
#include "tutorial/tutorial_manager.h"

namespace zorvers {
namespace {

// The longest that the jump, wall, chain and damage hints stay up, in seconds; a touch, a jump or
// distance may end some of them sooner.
constexpr float kJumpHintSeconds = 10, kWallHintSeconds = 30, kChainHintSeconds = 5, kDamageHintSeconds = 10;
// kHideWidgets has to stay below kShowHoldingButton: the widgets are hidden at 0.5 s and the
// button that shows them again appears at 3 s. The other way round, a quick click would be undone
// by the late hiding.
constexpr float kHideWidgets = 0.5f, kShowHoldingButton = 3, kPanelGone = 0.25f;
/// How far the hero may go from where a hint came before the hint has served its place.
constexpr float kHintReach = 9;

// Empty while no player controller exists, which WellPast then takes as "not past".
std::optional<Vec3> HeroPosition() {
    if (!PlayerController::instance) return std::nullopt;
    return PlayerController::instance->Owner().Position();
}

bool WellPast(const std::optional<Vec3>& place) {
    const std::optional<Vec3> hero = HeroPosition();
    return place && hero && glm::distance(Vec2{*hero}, Vec2{*place}) > kHintReach;
}

// Lays a box under the wall's items root and leaves its position to the caller. Wall::instance
// must already exist.
Ref<Object> MakeTrigger(std::string name, Vec3 scale) {
    Object& box = Wall::instance->itemsRoot->AddChild(std::move(name));
    box.SetLocalScale(scale);
    box.Add<BoxCollider>().SetTrigger();
    box.Add<TutorialHintTrigger>();
    return box;
}

// Takes the member by reference and empties it, so that later tests such as "if (jumpHintButton)"
// read it as no hint. An empty one is accepted, which lets callers clear without asking first.
void Remove(Ref<Object>& object) {
    if (object) object->Destroy();
    object = {};
}

/// A touch on the stick's area, once, then the listener goes.
PointerTrigger& OnStickTouched() {
    // Both callers return early under swipe control, before they look for the stick. Each call
    // adds a new trigger, which the caller's handler destroys after the first touch.
    const Ref<InputDragListener> stick = Object::FindByType<InputDragListener>();
    auto& touches = stick->Owner().Add<PointerTrigger>();
    touches.takesDrags = true;
    return touches;
}

}  // namespace

// A retry lays the level's boxes again; the boxes of the try before go first, since a box left over would bring its
// hint once more, over the one that is already up.
void TutorialManager::CreateJoystickHintButton() {
    Remove(jumpHelperGO);
    jumpHelperGO = MakeTrigger("Jump Hint Collider", {3, 10, 3});
    jumpHelperGO->SetLocalPosition({-15, -6, 0});
}

void TutorialManager::CreateWallJumpHintTrigger() {
    Remove(wallJumpHintTriggerGO);
    wallJumpHintTriggerGO = MakeTrigger("Wall Hint Collider", {3, 10, 3});
    wallJumpHintTriggerGO->SetLocalPosition({15, -4.5f, 0});
}

void TutorialManager::CreateChainHintTrigger() {
    // Unlike the other boxes this one is not laid anew: a box that is there stays, and once the
    // preference is stored none is made.
    if (Preferences::Has("chain_tutorial") || chainHintTriggerGO) return;
    chainHintTriggerGO = MakeTrigger("Chain Hint Collider", {1.5f, 5.8f, 3});
    chainHintTriggerGO->SetLocalPosition({13, 2.25f, 0});
}

// The same box under the same two conditions, but set with SetPosition at a place the caller
// chooses instead of a fixed local one.
void TutorialManager::CreateChainHintTriggerInValidation(Vec3 position) {
    if (Preferences::Has("chain_tutorial") || chainHintTriggerGO) return;
    chainHintTriggerGO = MakeTrigger("Chain Hint Collider", {1.5f, 5.8f, 3});
    chainHintTriggerGO->SetPosition(position);
}

void TutorialManager::CreateTrapDamageHintTrigger() {
    Remove(trapDamageHintTriggerGO);
    trapDamageHintTriggerGO = MakeTrigger("Trap Damage Hint Collider", {6.5f, 12, 3});
    trapDamageHintTriggerGO->SetLocalPosition({-40, -5, 0});
}

void TutorialManager::DestroyWallHintTrigger() { Remove(wallJumpHintTriggerGO); }
void TutorialManager::DestroyTrapDamageHintTrigger() { Remove(trapDamageHintTriggerGO); }

void TutorialManager::CreateJumpHintButton() {
    // Clears the hint before it and cancels its timer, which would otherwise take the new button
    // down too early.
    DestroyJumpHintButton();
    jumpHintButton = Instantiate(JumpHintButton, UIManagerDefense::instance->Owner());
    jumpHintButton->name = "JumpHintButton";
    auto& touches = jumpHintButton->Add<PointerTrigger>();
    touches.onDown.Add(this, [this, touch = Ref<PointerTrigger>(touches)](const PointerEvent&) {
        DestroyJumpHintButton();
        // The trigger sits on the button that has just been destroyed, so it may already be gone.
        if (touch) touch->DestroyComponent();
        if (PlayerManager::instance) PlayerManager::instance->playerController->Jump();
    });
    Remove(jumpHelperGO);
    // Has to follow DestroyJumpHintButton above, which resets this place.
    jumpHintAt = HeroPosition();
    CallLater("DestroyJumpHintButton", kJumpHintSeconds, [this] { DestroyJumpHintButton(); });
}

void TutorialManager::DestroyJumpHintButton() {
    Remove(jumpHintButton);
    jumpHintAt.reset();
    // The name must match the one given to CallLater, or a timer outlives its hint.
    CancelCalls("DestroyJumpHintButton");
}

void TutorialManager::CreateWallJumpHintButton() {
    DestroyWallHintTrigger();
    // Empties the shared slot, so a trap damage hint that is still up goes as well, along with its
    // timer.
    DestroyCrouchHintGO();
    wallJumpHintGO = Instantiate(WallJumpHintGO);
    wallJumpHintGO->Add<TutorialHintTrigger>();
    wallJumpHintGO->name = "WallHintButton";
    wallHintAt = HeroPosition();
    CallLater("DestroyCrouchHintGO", kWallHintSeconds, [this] { DestroyCrouchHintGO(); });
}

void TutorialManager::DestroyCrouchHintGO() {
    Remove(wallJumpHintGO);
    wallHintAt.reset();
    CancelCalls("DestroyCrouchHintGO");
}

void TutorialManager::CreateChainHintButton() {
    // Stored ahead of the control check, so a player with swipe control counts as served too and
    // gets no further chain box.
    Preferences::SetInt("chain_tutorial", 1);
    if (InputManager::GetPlayerControl() == ControlType::Swipe) return;
    Remove(chainHintTriggerGO);
    chainHintGO = Instantiate(ChainHintGO, UIManagerDefense::instance->Owner().Find("SafeArea"));
    chainHintGO->name = "chaintHint";
    enteredChain = true;
    chainHintAt = HeroPosition();
    PointerTrigger& touches = OnStickTouched();
    // Waits for a drag to begin, where the joystick hint is content with a touch.
    touches.onBeginDrag.Add(this, [this, touch = Ref<PointerTrigger>(touches)](const PointerEvent&) {
        DestroyChainHintButton();
        if (touch) touch->DestroyComponent();
        enteredChain = false;
    });
    CallLater("DestroyChainHintButton", kChainHintSeconds, [this] { DestroyChainHintButton(); });
}

void TutorialManager::DestroyChainHintButton() {
    Remove(chainHintGO);
    chainHintAt.reset();
}

// Ends hints by what the hero has done. It does nothing unless he is alive and has a controller,
// so hints stay up through his death until a timer or another call removes them.
void TutorialManager::ExpireRunHints() {
    if (PlayerManager::CurrentSituation != PlayerSituation::Alive || !PlayerController::instance) return;
    // "Jump!" has been done as soon as the hero is off the ground.
    const bool jumped = PlayerController::instance->playerState.currentState != PlayerState::Ground;
    if (jumpHintButton && (jumped || WellPast(jumpHintAt))) DestroyJumpHintButton();
    // The slot may hold the trap damage hint, which therefore expires by the same distance.
    if (wallJumpHintGO && WellPast(wallHintAt)) DestroyCrouchHintGO();
    if (chainHintGO && WellPast(chainHintAt)) DestroyChainHintButton();
}

void TutorialManager::CreateTrapDamageHintButton() {
    DestroyTrapDamageHintTrigger();
    DestroyCrouchHintGO();
    if (PlayerManager::instance) PlayerManager::instance->playerController->ChangeInvincibilityDurationTutorial();
    wallJumpHintGO = Instantiate(TrapDamageHintGO);
    wallJumpHintGO->name = "TrapDamageHintButton";
    // Like the wall's, it goes once the hero is well past the trap that hurt him, or after a while, not at the bank.
    wallHintAt = HeroPosition();
    CallLater("DestroyCrouchHintGO", kDamageHintSeconds, [this] { DestroyCrouchHintGO(); });
}

void TutorialManager::JoystickHint() {
    if (InputManager::GetPlayerControl() == ControlType::Swipe) return;
    // Both hints concern the stick, so the chain hint makes way for this one.
    DestroyChainHintButton();
    joystickHintGO = Instantiate(JoystickHintGO, UIManagerDefense::instance->Owner());
    joystickHintGO->name = "JoystickHint";
    PointerTrigger& touches = OnStickTouched();
    touches.onDown.Add(this, [this, touch = Ref<PointerTrigger>(touches)](const PointerEvent&) {
        DestroyJoystickHintButton();
        if (touch) touch->DestroyComponent();
    });
}

void TutorialManager::DestroyJoystickHintButton() { Remove(joystickHintGO); }

void TutorialManager::CreateHiglight() {
    UIManagerDefense& hud = *UIManagerDefense::instance;
    const Ref<Object> panel = Instantiate(HighlightTransform, hud.Owner());
    hud.CancleRateInvoke();
    CallLater("HideHealthAndScuccessRate", kHideWidgets, [this] { HideHealthAndScuccessRate(); });
    mainCameraHolder = Object::FindInScene("CameraHolder");
    Ref<TutorialCameraHelper> framing;
    if (mainCameraHolder) {
        if (const Ref<Camera> camera = mainCameraHolder->GetInChildren<Camera>())
            framing = camera->Owner().Add<TutorialCameraHelper>();
    }
    deviceHoldingBtn = panel->GetInChildren<Button>();
    // The click comes long after this method has returned, so panel and framing are captured as
    // references and tested again before use. framing stays empty when the scene has no camera
    // holder or no camera in it.
    deviceHoldingBtn->onClick.Add(this, [this, panel, framing] {
        const Ref<PlayerManager> run = PlayerManager::instance;
        if (run) {
            run->PlayerEntranceAfterActions(Database::PlayerMode);
            if (run->CinematicFrame) run->CinematicFrame->SetActive(false);
        }
        joystickHintShow = true;
        // Sets the last input back by the whole delay. With a delay of 5 at time 100 it becomes
        // 95, so the time without input already equals the delay.
        lastInputTime = Time::Now() - showJoystickHintDelay;
        if (const Ref<UIManagerDefense> hud = UIManagerDefense::instance) {
            hud->PlayerHealth->SetActive(true);
            hud->SuccessRateHolder->SetActive(true);
        }
        if (panel) {
            if (const Ref<Animator> animator = panel->GetInChildren<Animator>()) animator->SetTrigger("Hide");
            // Leaves the "Hide" animation a quarter of a second before the panel goes.
            panel->DestroyAfter(kPanelGone);
        }
        if (framing) framing->StartBackToNormal();
    });
    deviceHoldingBtn->Owner().SetActive(false);
    CallLater("ShowHolingDeviceBtn", kShowHoldingButton, [this] { ShowHolingDeviceBtn(); });
}

void TutorialManager::HideHealthAndScuccessRate() {
    // Called from a timer, by which time the HUD may have gone.
    if (const Ref<UIManagerDefense> hud = UIManagerDefense::instance) {
        hud->PlayerHealth->SetActive(false);
        hud->SuccessRateHolder->SetActive(false);
    }
}

void TutorialManager::ShowHolingDeviceBtn() {
    if (deviceHoldingBtn) deviceHoldingBtn->Owner().SetActive(true);
}

}  // namespace zorvers
