/*
 * Turns the head towards a hero in the zone and leaves the rhythm of the shots to the animator:
 * StartShooting sets its Fire flag, and the operation ZoobinShooting fires one bullet.
 */
#include "land/traps/smart_zoobin.h"

#include "land/traps/quarry.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/scene/time.h"
#include "run/player_manager.h"

namespace zorvers {

void SmartZoobin::ActiveZone() { ZoneCollider->SetEnabled(!broken); }

void SmartZoobin::StartShooting() {
    if (broken) return;
    followPlayer = true;
    ZoobinAnimator->SetBool("Fire", true);
}

void SmartZoobin::StopShooting() {
    followPlayer = false;
    ZoobinAnimator->SetBool("Fire", false);
    audioSource->Pause();
}

void SmartZoobin::OnUpdate() {
    if (followPlayer && PlayerManager::CurrentSituation != PlayerSituation::Alive) return;
    const Vec3 toHero = followPlayer ? Quarry()->Position() - Owner().Position() : -kRight;
    // The barrel points along -x, so a hero 3 to the left and 3 up gives atan2(-3, 3), or -45
    // degrees, which lifts it. The resting direction gives 0.
    const float goal = Degrees(std::atan2(-toHero.y, std::abs(toHero.x)));
    mainHead->SetRotation(Slerp(mainHead->Rotation(), Euler(0, 0, goal), Time::Delta() * TurnSpeed));
}

void SmartZoobin::Repair() {
    Enemy::Repair();
    // ActiveZone reads broken, so it must follow the base repair.
    ActiveZone();
}

std::vector<NamedOperation> SmartZoobin::Operations() {
    return {{"ZoobinShooting", [this](auto&) { FireForward(); }}};
}

}  // namespace zorvers
