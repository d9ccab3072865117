/*
 * Finds the ground under the hero, moves it along and decides when it may jump from there.
 * CheckGround sends Land or Fall before Move calls MoveOnGround in the same step, and it also
 * records where PlayerRespawn will put the hero. GroundJump is reached through Jump, which asks
 * HasJumpHelp first when the hero is already in the air.
 */
#include <fmt/format.h>

#include "core/services/audio_manager.h"
#include "platform/base/random.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/physics.h"
#include "platform/scene/time.h"
#include "run/player_controller.h"

namespace zorvers {
namespace {

/// The probe still touches the platform for this long after a jump.
constexpr float kTakeOffSeconds = 0.2f;
/// A top further than this from the feet belongs to something touched from the side.
constexpr float kLargestStandingGap = 0.8f;
constexpr float kFootstepSeconds = 0.25f;

}  // namespace

void PlayerController::CheckGround() {
    // A probe during take-off would send Land and end the jump at once.
    if (Time::SinceSceneLoad() - startFallFromGroundTime < kTakeOffSeconds) return;
    const auto groundColliders = Physics::OverlapSphere(Owner().Position() + kUp * currentGroundCheckValues.x,
                                                        currentGroundCheckValues.y, GroundCheckLayer);
    const float feet = capsule->WorldBounds().min.y;
    const bool standing = std::ranges::any_of(groundColliders, [&](const Ref<Collider>& ground) {
        return std::abs(feet - ground->WorldBounds().max.y) < kLargestStandingGap;
    });
    if (!standing) {
        // Other states are left alone: a wall or a chain decides for itself when the hero lets go.
        if (IsIn(PlayerState::Ground)) ChangeState(Command::Fall);
        return;
    }
    // Standing implies at least one collider, so back() has something to return. On a
    // PlatformDoorCollider the respawn point stays at the ground before it.
    if (const Collider& ground = *groundColliders.back(); ground.Owner().name != "PlatformDoorCollider")
        playerRespawnPosition = ground.Owner().Position() + kUp * ground.WorldBounds().Size().y;
    ChangeState(Command::Land);
}

void PlayerController::MoveOnGround() {
    desiredMoveVector.x = horizontalAxis * moveSpeed;
    // Rounded to hundredths of the full speed: 5 of 8.3 becomes 0.6.
    Animate("HorizontalSpeed", std::rint(std::abs(moveVector.x / moveSpeed) * 100) / 100);
    Animate("HorizontalAxis", horizontalAxis == 0 ? 0 : Sign(horizontalAxis));
    // Dust and footsteps need more than half speed, 4.15 of 8.3, and a free way ahead, so running
    // against a wall stays silent.
    if (std::abs(moveVector.x) <= moveSpeed * 0.5f || IsBlocked()) {
        RunningParticle->Stop();
        return;
    }
    RunningParticle->Play();
    if (Time::SinceSceneLoad() - lastFootstepTime > kFootstepSeconds) {
        AudioManager::PlaySoundSingle(fmt::format("footstep_{}", Random().Range(1, 4)));
        lastFootstepTime = Time::SinceSceneLoad();
    }
}

bool PlayerController::IsBlocked() const {
    const float middle = PlayerCenterPoint();
    const Vec3 front = Owner().Position() + Vec3{Owner().Forward().x * capsule->Radius(), middle, 0};
    // The box leaves 0.2 free at the feet and at the head, so the floor is no obstacle: a hero 2
    // high is tested from 0.2 to 1.8.
    return !Physics::OverlapBox(front, {0.1f, middle - 0.2f, 0.5f}, BlockingLayer).empty();
}

bool PlayerController::IsOnPlatform() const {
    // From just above the feet: a ray does not see the floor that it starts in.
    return Physics::Raycast({Owner().Position() + kUp * 0.05f, -kUp}, Physics::kEndless, GroundCheckLayer).has_value();
}

bool PlayerController::CanJump() const {
    return !Physics::Raycast({Owner().Position() + kUp * capsule->Height(), kUp}, kHeadRoom, BlockingLayer);
}

bool PlayerController::HasJumpHelp() const {
    // The first help is for a press just after the edge, the second for ground that is close by
    // although the state is Air.
    if (Time::SinceSceneLoad() < startFallFromGroundTime + groundJumpHelperTime) return true;
    const Vec3 center = Owner().Position() + kUp * groundJumpHelperDistance;
    return !Physics::OverlapSphere(center, groundJumpHelperRadious, GroundCheckLayer).empty();
}

void PlayerController::GroundJump() {
    // Once Move has seen the hero rise, isJumping keeps the help from granting a second jump on
    // top of the first.
    if (CanJump() && !isJumping) Leap(*GroundJumpParticle, jumpHeight, editModeGroundJumpModifier);
}

}  // namespace zorvers
