#pragma once

#include "core/layers.h"
#include "run/process_state.h"

namespace zorvers {

class Animator;
class Body;
class CapsuleCollider;
class Chain;
class CharacterHandler;
class DoorTrap;
class Enemy;
class ParticleSystem;

/// Moves the hero through a land, and answers what it touches there.
class PlayerController : public Component {
public:
    static inline Ref<PlayerController> instance;
    /// The next entrance is that of a retry.
    static inline bool retry = false;

    ProcessState playerState;
    Ref<CharacterHandler> character;
    /// The trap that touched the hero last.
    Ref<Enemy> enemy;
    /// Where the hero is turning to. Its x is 0 on a chain.
    Vec3 playerDirection{1, 0, 0};
    float horizontalAxis = 0, verticalAxis = 0;

    Ref<Body> body;
    Ref<CapsuleCollider> capsule;
    Ref<Object> PlayerEntryPoint, wallCheckPoint;
    Ref<ParticleSystem> LandingParticle, RunningParticle, GroundJumpParticle;
    Ref<ParticleSystem> WallSlidingParticle, WallJumpParticle, ChainJumpParticle;
    LayerMask GroundCheckLayer = MaskOf(kGroundLayer), WallCheckLayer = MaskOf(kGroundLayer);
    LayerMask BlockingLayer = kSolidLayers;

    float jumpHeight = 13.2f, moveSpeed = 8.3f, airMoveSpeed = 7.2f;
    /// A downward force on top of the world's gravity.
    float gravityMultiplier = 19;
    /// How fast the speed follows the input.
    float groundHorizontalMoveFriction = 9, airHorizontalMoveFriction = 5;
    float groundJumpHelperDistance = 1, groundJumpHelperTime = 0.1f;
    /// Of the ground probe: x on the ground, y in the air.
    Vec2 groundCheckDistance{0, 0}, groundCheckRadius{0.6f, 0.2f};

    float wallCheckRadius = 0.05f;
    float wallFallMinVelo = 0.2f, wallFallSpeed = 2, wallFallJumpTime = 1;
    float wallJumpHeight = 15, wallJumpForceDuration = 0.35f, wallJumpHelperTime = 0.2f;

    float chainRingJumpEffect = 600, chainRingMoveEffect = 130, chainMoveSpeed = 6.8f, chainJumpHeight = 15;

    float editModeGroundJumpModifier = 1, editModeWallJumpModifier = 1, editModeChainJumpModifier = 1;
    /// Shorter than the 1.5 s between the hits of an area or a swarm, or every second one of them would be lost.
    float hitInvincibilityDuration = 1.4f, hitInvincibleBlinkTime = 0.1f;

    static float GetInvincibilityDuraion() { return instance->hitInvincibilityDuration; }

    void SetCharacter(Ref<CharacterHandler> model) { character = model; }
    /// Half the hero's height.
    float PlayerCenterPoint() const;
    bool IsBlocked() const;
    /// Whether there is ground anywhere below.
    bool IsOnPlatform() const;

    void ChangeState(Command command);
    /// Grabs a wall or chain in reach, then makes the jump that the state allows.
    void Jump();
    void ActiveGravity(bool main, bool multiplier);
    void SetWaiting(bool active);
    void ChangePlayerCollider(float height, float centerY);
    void ResetChainStatus();

    /// Puts the hero back on the ground that it stood on last.
    void PlayerRespawn();
    void SetPlayerDirectionOnRetry();
    void OnRetry();
    void OnTakeDamage(bool forceEffect, bool invinsible);
    void ChangeInvincibilityDurationTutorial() { hitInvincibilityDuration = 5; }
    static void MessageBoxResultNoChange(int result);

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    /// What a jump needs above the head.
    static constexpr float kHeadRoom = 0.3f;
    /// How far below a wall's top the feet may stay at the height of a jump and still be pulled up onto it.
    static constexpr float kLipReach = 0.9f;

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;
    void OnLateUpdate() override;

    void ExitState(PlayerState left);
    void EnterState(PlayerState entered);
    bool IsIn(PlayerState state) const { return playerState.currentState == state; }
    void Animate(std::string_view parameter, float value) const;
    void Halt();
    void Move();
    void Leap(ParticleSystem& dust, float impulse, float editModeModifier);

    void CheckGround();
    void MoveOnGround();
    bool CanJump() const;
    bool HasJumpHelp() const;
    void GroundJump();

    void CheckWall();
    /// Pulls the hero up onto the top of `wall` when its jump came near enough to that top, instead of leaving it to
    /// hang on the side just under the lip. Tells whether it did.
    bool ClimbOverLip(const Collider& wall);
    void SlideOnWall();
    void PushOffWall();

    void CheckChain();
    void ClimbChain();
    void ChainJump();

    void EnterTrap(const Object& trap);
    void SpringJump(Collider& spring);
    void ReachBank(Collider& bank);
    Routine InvincibleEffect();

    PlayerState lastState = PlayerState::Ground;
    bool isInEditMode = false, useGravityMultiplier = true, isJumping = false, isInTrampolineArea = false;
    Quat playerDesiredDirection;
    Vec3 playerRespawnPosition{0}, desiredMoveVector{0}, moveVector{0};
    /// The height and radius of the ground probe in use.
    Vec2 currentGroundCheckValues{0};
    float horizontalMoveFriction = 0, groundJumpHelperRadious = 0, defColliderHeight = 0;
    float startFallFromGroundTime = 0, lastFootstepTime = 0;

    bool isInWallArea = false;
    /// The highest that the feet have been since the hero last stood or held on to something.
    float highestFeet = 0;
    float currentWallDirection = 1;
    Vec3 lastWallPos{0};
    float wallJumpForceStartTime = 0, wallFallCurrentVelo = 0, wallFallInitTime = 0, releaseWallTime = 0;

    Ref<Chain> connectedChain;
    bool isInChainArea = false, isGrabbingNewChain = false, isJumpingOnChain = false;
    float smoothVerticalAxis = 0;

    Ref<DoorTrap> currentOpenDoorTrap;
    RoutineId blink = 0;
};

}  // namespace zorvers
