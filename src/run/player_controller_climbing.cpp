
/*
 * Handles walls and chains. CheckWall and CheckChain run in each physics step and send the
 * commands that grab or let go; SlideOnWall, PushOffWall and ClimbChain are then called by Move to
 * set the speed for the state. Both checks work from what was touched: walls are probed afresh,
 * while the chain is remembered from the trigger events until ResetChainStatus.
 */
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
        // Only a falling hero holds on, so a jump can rise along a wall. The lip is tried first,
        // since grabbing would leave the hero hanging just below the top.
        if (body->velocity.y < 0 && !ClimbOverLip(*walls.front())) ChangeState(Command::GrabWall);
    } else if (IsIn(PlayerState::Wall)) {
        ChangeState(Command::Fall);
    }
}

bool PlayerController::ClimbOverLip(const Collider& wall) {
    if (!IsIn(PlayerState::Air) && !IsIn(PlayerState::WallJump)) return false;
    const Bounds bounds = wall.WorldBounds();
    // If the feet got as high as 2.1, a top at 3.0 is still in reach and one at 3.1 is not.
    if (bounds.max.y > highestFeet + kLipReach) return false;
    const Vec3 at = Owner().Position();
    // Held from the side, never from within its width.
    if (at.x > bounds.min.x && at.x < bounds.max.x) return false;
    const float side = Sign(wallCheckPoint->Position().x - at.x);
    const float radius = capsule->Radius();
    // Sets the hero down with its whole radius and 0.05 more past the near edge, and 0.02 above
    // the top. Approaching from the left, an edge at 10 and a radius of 0.3 give x 10.35.
    const Vec3 onTop{(side > 0 ? bounds.min.x : bounds.max.x) + side * (radius + 0.05f), bounds.max.y + 0.02f, at.z};
    // Only where the hero fits on top: under a ceiling or against a wall it holds on as before.
    const float half = capsule->Height() / 2;
    // The box begins 0.1 above the feet, so the wall's own top does not count as an obstacle.
    if (!Physics::OverlapBox(onTop + kUp * (half + 0.05f), {radius, half - 0.05f, 0.3f}, BlockingLayer).empty())
        return false;
    body->MoveTo(onTop);
    // moveVector goes too, or the next Move would carry on with the speed of the jump.
    body->velocity = desiredMoveVector = moveVector = {};
    ChangeState(Command::Land);
    return true;
}

void PlayerController::SlideOnWall() {
    const bool clinging = Time::SinceSceneLoad() - wallFallInitTime < wallFallJumpTime;
    // Starts at 0.2 and loses 0.4 a second while clinging, so it passes 0 and stands at -0.2 after
    // one second; from then on it loses 2 a second.
    wallFallCurrentVelo -= (clinging ? 0.2f : 1) * wallFallSpeed * Time::Delta();
    if (!clinging) WallSlidingParticle->Play();
    desiredMoveVector.y = wallFallCurrentVelo;
}

void PlayerController::PushOffWall() {
    // Replaces what Move took from the stick, so the hero cannot steer back into the wall until
    // the push is over.
    playerDirection.x = -currentWallDirection;
    desiredMoveVector.x = airMoveSpeed * playerDirection.x;
    Animate("AirborneVerticalSpeed", desiredMoveVector.y);
    if (Time::SinceSceneLoad() > wallJumpForceStartTime + wallJumpForceDuration) ChangeState(Command::Fall);
}

void PlayerController::CheckChain() {
    // The editor can take a chain away from under the hero, which sends no exit.
    if (!connectedChain || !connectedChain->IsRunning()) ResetChainStatus();
    // A chain just touched may be caught in any fall; after that is used up by a grab, catching
    // one again takes a jump.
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
    // The feet stop one body height below the chain's end, so the head does not pass it.
    const float top = connectedChain->GetMaxYPos() - capsule->Height();
    const bool atTop = at.y > top - 0.2f;
    body->MoveTo(Lerp(at, Vec3{ring.position.x, atTop ? top : at.y, at.z}, Time::Delta() * 10));

    verticalAxis = verticalAxis == 0 || (atTop && verticalAxis > 0) ? 0 : Sign(verticalAxis);
    // At 0.02 s a step the factor is smoothstep of 0.34, about 0.27 of the gap, which softens
    // starts and stops.
    smoothVerticalAxis = Lerp(smoothVerticalAxis, verticalAxis, glm::smoothstep(0.f, 1.f, Time::Delta() * 17));
    desiredMoveVector.y = smoothVerticalAxis * chainMoveSpeed;
}

void PlayerController::ChainJump() {
    isJumpingOnChain = true;
    moveVector = {};
    // A leap from beside the chain is weaker: 0.5 off its middle costs 1, leaving 14 of 15.
    const float offset = connectedChain ? 2 * std::abs(connectedChain->Owner().Position().x - Owner().Position().x) : 0;
    Leap(*ChainJumpParticle, chainJumpHeight - offset, editModeChainJumpModifier);
}

void PlayerController::ResetChainStatus() {
    connectedChain = {};
    isInChainArea = false;
}

}  // namespace zorvers
