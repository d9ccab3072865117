/*
 * Drives the hero: OnUpdate reads the input, OnFixedUpdate probes the surroundings and turns state
 * and input into the body's velocity, and OnLateUpdate turns the model. The state picks the rule
 * by which Move fills desiredMoveVector, which is then smoothed into moveVector. States must
 * change through ChangeState, since the gravity, friction, timers, particles and animator flags
 * that the probes and jumps rely on are set on the way out of one state and into the next.
 */
#include "run/player_controller.h"

#include "core/data/database.h"
#include "core/services/audio_manager.h"
#include "land/traps/chain.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/physics.h"
#include "platform/scene/engine.h"
#include "platform/scene/time.h"
#include "run/character_handler.h"
#include "run/input_manager.h"
#include "run/player_manager.h"
#include "run/run_pause.h"

namespace zorvers {
namespace {

constexpr float kTopVerticalSpeed = 25;
constexpr float kTurnRate = 10;

const ResetAtLaunch statics{PlayerController::retry};

bool IsAlive() { return PlayerManager::CurrentSituation == PlayerSituation::Alive; }

}  // namespace

void PlayerController::OnCreate() {
    instance = this;
    groundJumpHelperRadious = capsule->Radius() / 2.5f;
    currentGroundCheckValues = {groundCheckDistance.x, groundCheckRadius.x};
    // Serves until CheckGround has recorded some ground to return to.
    playerRespawnPosition = PlayerEntryPoint->Position();
}

void PlayerController::OnStart() {
    isInEditMode = Database::PlayerMode == PlayerMode::Edit || Database::PlayerMode == PlayerMode::Validation;
    playerDesiredDirection = Owner().LocalRotation();
    // Kept because ChangePlayerCollider can alter the capsule later, while the grip on a chain is
    // still measured from the original height.
    defColliderHeight = capsule->Height();
    // An owner gets less help than the attackers will, so that a land that passed its validation can be beaten.
    if (isInEditMode) groundJumpHelperTime *= 0.2f;
    // Before any state has been entered the friction is 0, and Move's Lerp would not follow the
    // input at all.
    horizontalMoveFriction = groundHorizontalMoveFriction;
}

void PlayerController::OnUpdate() {
    // What is pressed while a dialog covers the run is meant for the dialog.
    if (!IsAlive() || RunPause::Paused()) return;
    const Vec2 input = InputManager::CurrentInput();
    horizontalAxis = input.x;
    verticalAxis = input.y;
    if (InputManager::JumpPressed()) Jump();
}

void PlayerController::OnFixedUpdate() {
    if (useGravityMultiplier) body->AddForce({0, -gravityMultiplier, 0});
    const float feet = Owner().Position().y;
    // Grows only in the air or in a wall jump and otherwise follows the feet, so ClimbOverLip can
    // tell how high the current jump came even when the hero is falling again.
    highestFeet = IsIn(PlayerState::Air) || IsIn(PlayerState::WallJump) ? std::max(highestFeet, feet) : feet;
    // The probes run before Move, so that it already works by the state they find. Ground and
    // chain are checked for a dead or waiting hero too.
    CheckGround();
    CheckChain();
    if (IsAlive()) {
        CheckWall();
        Move();
    } else if (PlayerManager::CurrentSituation == PlayerSituation::Waiting) {
        // Stops the sideways motion but keeps the fall, so a hero that waits in mid-air still
        // comes down.
        body->velocity = {0, body->velocity.y, 0};
    }
}

void PlayerController::OnLateUpdate() {
    if (!IsAlive()) return;
    // On a chain x is 0 and gives no direction to look in, so the model turns to the identity
    // rotation. At 0.02 s a frame, each frame makes a fifth of the remaining turn.
    const Quat look = playerDirection.x == 0 ? Quat{} : LookRotation(playerDirection);
    playerDesiredDirection = Slerp(playerDesiredDirection, look, Time::Delta() * kTurnRate);
    Owner().SetRotation(playerDesiredDirection);
}

void PlayerController::Move() {
    if (horizontalAxis != 0) playerDirection.x = horizontalAxis;
    // Starts from the body's own speed, so gravity and jump impulses carry on; only SlideOnWall
    // and ClimbChain replace it.
    desiredMoveVector.y = body->velocity.y;
    switch (playerState.currentState) {
        case PlayerState::Ground: MoveOnGround(); break;
        case PlayerState::Air:
            desiredMoveVector.x = horizontalAxis * airMoveSpeed;
            Animate("AirborneVerticalSpeed", desiredMoveVector.y);
            isJumping = desiredMoveVector.y > 0;
            break;
        case PlayerState::Wall: SlideOnWall(); break;
        case PlayerState::WallJump: PushOffWall(); break;
        case PlayerState::Chain: ClimbChain(); break;
        default: break;
    }
    Animate("Blocked", IsBlocked());
    // Closes a share of the gap in each step: with friction 9 and a step of 0.02 s that is 0.18,
    // so a start from rest towards 8.3 gives about 1.5 in the first step. The vertical speed is
    // not smoothed, only capped.
    moveVector.x = Lerp(moveVector.x, desiredMoveVector.x, Time::Delta() * horizontalMoveFriction);
    moveVector.y = Clamp(desiredMoveVector.y, -kTopVerticalSpeed, kTopVerticalSpeed);
    body->velocity = moveVector;
}

void PlayerController::Jump() {
    // Grabbing first lets the same press leap off the wall. The press may also come up to
    // wallJumpHelperTime after the hero let go of it.
    if (isInWallArea || Time::SinceSceneLoad() < releaseWallTime + wallJumpHelperTime) ChangeState(Command::GrabWall);
    // After a chain jump this stays barred until a chain is grabbed again, or a second press in
    // the chain's area would catch the hero at once.
    if (isInChainArea && !isJumpingOnChain) ChangeState(Command::GrabChain);

    // Near a spring the help is off, so a press cannot replace the spring's launch with a plain
    // jump.
    if (IsIn(PlayerState::Ground) || (IsIn(PlayerState::Air) && HasJumpHelp() && !isInTrampolineArea))
        GroundJump();
    else if (IsIn(PlayerState::Wall))
        Leap(*WallJumpParticle, wallJumpHeight, editModeWallJumpModifier);
    else if (IsIn(PlayerState::Chain))
        ChainJump();
}

// The speed is cleared before the impulse, so a leap is as high from a fall as from rest. The
// state changes first, because leaving a chain has to turn gravity back on.
void PlayerController::Leap(ParticleSystem& dust, float impulse, float editModeModifier) {
    ChangeState(Command::Jump);
    dust.Play();
    Halt();
    body->AddImpulse(kUp * (impulse * (isInEditMode ? editModeModifier : 1)));
    AudioManager::PlaySoundSingle("Jump");
}

void PlayerController::ChangeState(Command command) {
    lastState = playerState.currentState;
    const PlayerState next = playerState.ChangeState(command);
    // Commands such as Land are sent again and again; without this return each one would replay
    // the sounds and particles of entering.
    if (next == lastState) return;
    // Exit must precede entry: leaving a wall stamps releaseWallTime, and entering WallJump clears
    // it again, so one wall does not grant a second leap through the grace time.
    ExitState(lastState);
    EnterState(next);
}

void PlayerController::ExitState(PlayerState left) {
    switch (left) {
        case PlayerState::Ground:
            Animate("Grounded", false);
            RunningParticle->Stop();
            break;
        case PlayerState::Air: isJumping = false; break;
        case PlayerState::Wall:
            releaseWallTime = Time::SinceSceneLoad();
            Animate("OnWall", false);
            WallSlidingParticle->Stop();
            break;
        case PlayerState::Chain:
            ActiveGravity(true, true);
            Animate("OnChain", false);
            InputManager::HideUpDownJoysticks();
            // The hero slid off the chain's end with a direction of 0, so it gets one to face.
            if (!isInChainArea) playerDirection.x = 1;
            break;
        default: break;
    }
}

void PlayerController::EnterState(PlayerState entered) {
    const float now = Time::SinceSceneLoad();
    switch (entered) {
        case PlayerState::Ground:
            currentGroundCheckValues = {groundCheckDistance.x, groundCheckRadius.x};
            horizontalMoveFriction = groundHorizontalMoveFriction;
            AudioManager::PlaySoundSingle("Land");
            LandingParticle->Play();
            Animate("Grounded", true);
            if (playerDirection.x == 0) playerDirection.x = 1;
            break;
        case PlayerState::Air:
            currentGroundCheckValues = {groundCheckDistance.y, groundCheckRadius.y};
            horizontalMoveFriction = airHorizontalMoveFriction;
            Animate("AirborneVerticalSpeed", 0);
            // One time stamp feeds two windows: HasJumpHelp still allows a late jump, and
            // CheckGround pauses while the feet leave the platform. A fall from a wall or chain
            // opens neither.
            if (lastState == PlayerState::Ground) startFallFromGroundTime = now;
            break;
        case PlayerState::Wall:
            // 1 when the wall lies to the right, -1 to the left: a wall at x 5 and a hero at 4.4
            // give 1, and PushOffWall then moves towards -1.
            currentWallDirection = Sign(lastWallPos.x - Owner().Position().x);
            wallFallCurrentVelo = wallFallMinVelo;
            wallFallInitTime = now;
            body->velocity = {};
            releaseWallTime = 0;
            Animate("OnWall", true);
            break;
        case PlayerState::WallJump:
            horizontalMoveFriction = 2 * groundHorizontalMoveFriction;
            wallJumpForceStartTime = now;
            releaseWallTime = 0;
            break;
        case PlayerState::Chain:
            isGrabbingNewChain = isJumpingOnChain = false;
            Animate("OnChain", true);
            Halt();
            ActiveGravity(false, false);
            // Has to read the direction now, since ClimbChain sets it to 0 in the next Move.
            connectedChain->AddJumpForce(playerDirection.x > 0, Owner().Position().y + defColliderHeight * 0.5f,
                                         chainRingJumpEffect);
            InputManager::ShowUpDownJoysticks();
            break;
        default: break;
    }
}

void PlayerController::Animate(std::string_view parameter, float value) const {
    if (character) character->GetAnimator().SetFloat(parameter, value);
}

// Leaves moveVector alone, so a leap keeps its sideways speed; callers that want a full stop clear
// that as well.
void PlayerController::Halt() { body->velocity = desiredMoveVector = {}; }

void PlayerController::ActiveGravity(bool main, bool multiplier) {
    body->useGravity = main;
    useGravityMultiplier = multiplier;
}

void PlayerController::SetWaiting(bool active) {
    Halt();
    RunningParticle->Stop();
    // Move, which feeds these parameters, runs only while the hero is alive, so a waiting hero
    // would otherwise keep its last running pose.
    for (const auto parameter : {"HorizontalAxis", "HorizontalSpeed", "VerticalSpeed"}) Animate(parameter, 0);
    if (Database::PlayerMode != PlayerMode::Replay) Animate("Waiting", active);
}

void PlayerController::ChangePlayerCollider(float height, float centerY) {
    capsule->SetHeight(height);
    capsule->SetCenter({0, centerY, 0});
}

float PlayerController::PlayerCenterPoint() const { return capsule->Height() * 0.5f; }

}  // namespace zorvers
