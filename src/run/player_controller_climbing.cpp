
#include "land/traps/chain.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/physics.h"
#include "platform/scene/time.h"
#include "run/player_controller.h"

namespace zorvers {

void PlayerController::CheckWall() {
    const auto walls = Physics::OverlapSphere(wallCheckPoint->Position(), wallCheckRadius, WallCheckLayer);
    isInWallArea = !walls.empty();
    if (isInWallArea) {
        lastWallPos = walls.front()->Owner().Position();
        if (body->velocity.y < 0) ChangeState(Command::GrabWall);
    } else if (IsIn(PlayerState::Wall)) {
        ChangeState(Command::Fall);
    }
}

void PlayerController::SlideOnWall() {
    const bool clinging = Time::SinceSceneLoad() - wallFallInitTime < wallFallJumpTime;
    wallFallCurrentVelo -= (clinging ? 0.2f : 1) * wallFallSpeed * Time::Delta();
    if (!clinging) WallSlidingParticle->Play();
    desiredMoveVector.y = wallFallCurrentVelo;
}

void PlayerController::PushOffWall() {
    playerDirection.x = -currentWallDirection;
    desiredMoveVector.x = airMoveSpeed * playerDirection.x;
    Animate("AirborneVerticalSpeed", desiredMoveVector.y);
    if (Time::SinceSceneLoad() > wallJumpForceStartTime + wallJumpForceDuration) ChangeState(Command::Fall);
}

void PlayerController::CheckChain() {
    // The editor can take a chain away from under the hero, which sends no exit.
    if (!connectedChain || !connectedChain->IsRunning()) ResetChainStatus();
    if (isInChainArea) {
        // `isJumping` is a step behind here, so a jump grabs the chain at its apex.
        if (!IsIn(PlayerState::Ground) && body->velocity.y < 0 && (isJumping || isGrabbingNewChain))
            ChangeState(Command::GrabChain);
    } else if (IsIn(PlayerState::Chain)) {
        ChangeState(Command::Fall);
    }
}

void PlayerController::ClimbChain() {
    desiredMoveVector.x = playerDirection.x = 0;
    Animate("VerticalSpeed", body->velocity.y / chainMoveSpeed);

    const Vec3 at = Owner().Position();
    const auto ring = connectedChain->ShowGrabEffect(at.y + defColliderHeight * 0.5f, chainRingMoveEffect);
    const float top = connectedChain->GetMaxYPos() - capsule->Height();
    const bool atTop = at.y > top - 0.2f;
    body->MoveTo(Lerp(at, Vec3{ring.position.x, atTop ? top : at.y, at.z}, Time::Delta() * 10));

    verticalAxis = verticalAxis == 0 || (atTop && verticalAxis > 0) ? 0 : Sign(verticalAxis);
    smoothVerticalAxis = Lerp(smoothVerticalAxis, verticalAxis, glm::smoothstep(0.f, 1.f, Time::Delta() * 17));
    desiredMoveVector.y = smoothVerticalAxis * chainMoveSpeed;
}

void PlayerController::ChainJump() {
    isJumpingOnChain = true;
    moveVector = {};
    const float offset = connectedChain ? 2 * std::abs(connectedChain->Owner().Position().x - Owner().Position().x) : 0;
    Leap(*ChainJumpParticle, chainJumpHeight - offset, editModeChainJumpModifier);
}

void PlayerController::ResetChainStatus() {
    connectedChain = {};
    isInChainArea = false;
}

}  // namespace zorvers
