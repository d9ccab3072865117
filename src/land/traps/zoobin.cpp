/*
 * Fires on a named repeating call while OnUpdate turns the head to the hero's side. The two meet
 * in rotatingHead, which makes Shooting skip its turn.
 */
#include "land/traps/zoobin.h"

#include "land/traps/quarry.h"
#include "platform/animation/clip_player.h"
#include "platform/scene/time.h"
#include "run/player_manager.h"

namespace zorvers {

void Zoobin::OnStart() {
    // The starting pose is the goal until a hero is far enough away to aim at.
    _lookRotation = headRotator->Rotation();
    if (IsOnShow()) StartInvoke();
}

void Zoobin::StartInvoke() {
    // A hero who rests starts the traps again, which must not add a second timer.
    if (!broken && !IsCallPending("Shooting")) CallEvery("Shooting", StartTime, RepeatTime, [this] { Shooting(); });
}

void Zoobin::StopInvoke() {
    CancelCalls("Shooting");
    shootingAnimation->Stop();
}

void Zoobin::Shooting() {
    if (rotatingHead) return;
    FireForward();
    shootingAnimation->Play();
}

void Zoobin::OnUpdate() {
    constexpr float kTooCloseToAim = 5;
    if (broken || PlayerManager::CurrentSituation != PlayerSituation::Alive) return;
    const Ref<Object> target = Quarry();
    if (!target) return;
    const float dx = target->Position().x - Owner().Position().x;
    const bool aiming = std::abs(dx) >= kTooCloseToAim;
    if (aiming) _lookRotation = LookRotation(kRight * Sign(dx));
    // Within 5 units the side is no longer updated, but a head below the limit still finishes its
    // turn. HeadTurn is the sine of half the angle for a turn about y, so 0.7 is about 89 degrees.
    if (aiming || HeadTurn() < lookRotationY)
        headRotator->SetRotation(Slerp(headRotator->Rotation(), _lookRotation, Time::Delta() * RotationSpeed));
    if (aiming) rotatingHead = HeadTurn() > lookRotationY;
}

void Zoobin::Repair() {
    Shooter::Repair();
    StartInvoke();
}

}  // namespace zorvers
