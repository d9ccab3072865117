/*
 * Steers one bee by choosing a target and flying towards it. While it wanders, a timer swaps the
 * target between hole and resting spot; ChangeState stops that timer and starts a chase, in which
 * Chase picks the target each frame. Init must come first, because OnUpdate reads the target at
 * once.
 */
#include "land/traps/bee.h"

#include "land/traps/beehive.h"
#include "platform/base/random.h"
#include "platform/scene/time.h"

namespace zorvers {

void Bee::Init(Object& hole, Beehive& hive, Object& spot) {
    target = beehiveHole = hole;
    beehive = hive;
    restingSpot = spot;
    StartWandering();
}

void Bee::StartWandering() {
    moving = false;
    CallEvery("ShitKhoron", 2, Random().Range(6.f, 12.f), [this] { ShitKhoron(); });
}

void Bee::ShitKhoron() {
    shitKhoron = !shitKhoron;
    target = shitKhoron ? restingSpot : beehiveHole;
}

void Bee::SetAttacking(bool attacking) {
    attack = attacking;
    target = attacking ? player : beehiveHole;
}

void Bee::ChangeState(Object& bone) {
    player = bone;
    moving = true;
    SetAttacking(true);
    // Otherwise the timer would pull the bee off the hero in the middle of a chase.
    CancelCalls("ShitKhoron");
    shitKhoron = false;
}

void Bee::ChangeTargetWhenPlayerDie() {
    // A bee that already wanders keeps its running timer.
    if (!moving) return;
    SetAttacking(false);
    StartWandering();
}

// Gives up when the hero is more than 5 away, but turns back on the way home only within 2.5. The
// gap keeps the bee from wavering at the edge. Within 1.5 of its hole it wanders again.
void Bee::Chase() {
    constexpr float kHomeRange = 1.5f;
    if (!player) return ChangeTargetWhenPlayerDie();
    const float distance = DistanceTo(*target);
    if (!attack) {
        if (DistanceTo(*player) < ChaseRange / 2)
            SetAttacking(true);
        else if (distance < kHomeRange)
            StartWandering();
    } else if (distance > ChaseRange) {
        SetAttacking(false);
    } else if (distance < DamageRange && Time::Now() > nextAttack) {
        beehive->Sting();
        nextAttack = Time::Now() + attackInterval;
    }
}

void Bee::OnUpdate() {
    const float wobble = Random().Range(-0.8f, 1.2f);
    if (moving) Chase();
    Object& bee = Owner();
    const Quat goal = LookRotation(target->Position() - bee.Position() + kUp * wobble);
    bee.SetRotation(
        Slerp(bee.Rotation(), goal, (attack ? AttackingRotationSpeed : NormalRotationSpeed) * Time::Delta()));
    // Flies where it faces, not straight at the target, so its path curves as it turns.
    bee.SetPosition(bee.Position() + bee.Forward() * (attack ? AttackingSpeed : NormalSpeed) * Time::Delta());
}

}  // namespace zorvers
