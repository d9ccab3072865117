/*
 * Turns the barrel after a hero in the zone and fires balls whose lob grows with the distance. The
 * zone is on only while a run lasts and the cannon works; StartShooting and StopShooting switch
 * the aiming and the clip together.
 */
#include "land/traps/cannon.h"

#include "land/traps/quarry.h"
#include "platform/animation/clip_player.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/scene/time.h"

namespace zorvers {

void Cannon::ActiveZone() { ZoneCollider->SetEnabled(!broken); }

void Cannon::InActiveZone() {
    ZoneCollider->SetEnabled(false);
    StopShooting();
}

void Cannon::StartShooting() {
    if (broken) return;
    followPlayer = true;
    shootingAnimation->Play();
}

void Cannon::StopShooting() {
    followPlayer = false;
    shootingAnimation->Stop();
    shootingAnimation->SetTime(0);
}

void Cannon::OnUpdate() {
    constexpr float kDistancePerRise = 2.5f, kTurnSpeed = 5;
    if (!followPlayer) return;
    const Vec3 toHero = Quarry()->Position() - mainHead->Position();
    // Aims above the hero by the distance divided by 2.5: at a distance of 10 the goal lies 4
    // higher.
    Quat goal = LookRotation(toHero + kUp * (glm::length(toHero) / kDistancePerRise));
    // Keeps only the turn about z. What is left is shorter than a unit quaternion, hence the
    // normalize below.
    goal.x = goal.y = 0;
    mainHead->SetRotation(Slerp(mainHead->Rotation(), glm::normalize(goal), Time::Delta() * kTurnSpeed));
}

Vec3 Cannon::CalculateFireData() const {
    // Half the horizontal distance becomes the upward speed: a hero 8 to the left gives -4, and so
    // a velocity of {-10, 4, 0} at the default speed.
    const float height = (Quarry()->Position().x - bulletRespawnPoint->Position().x) * 0.5f;
    return {-cannonBallSpeed, -height, 0};
}

void Cannon::CannonShooting() {
    TakeBullet().Init(*this, CalculateFireData());
    shootingParticle.Play(bulletRespawnPoint->Position() - kRight * 0.5f);
    audioSource->Play();
}

void Cannon::Repair() {
    Shooter::Repair();
    ActiveZone();
}

std::vector<NamedOperation> Cannon::Operations() {
    return {{"CannonShooting", [this](auto&) { CannonShooting(); }}};
}

}  // namespace zorvers
