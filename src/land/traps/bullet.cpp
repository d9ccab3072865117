/*
 * Carries a shot from the trap to the first thing it hits or out of the land, then hands it back
 * to the pool. The enabled collider marks a bullet in flight: OnUpdate and OnTriggerEnter both
 * test it, so one that is still carried or already given back does nothing.
 */
#include "land/traps/bullet.h"

#include "platform/physics/physics.h"
#include "platform/scene/templates.h"

namespace zorvers {

void Bullet::OnCreate() {
    myRigidbody = Owner().Get<Body>();
    myCollider = Owner().Get<Collider>();
    SetFlying(false);
}

void Bullet::Init(Enemy& shooter, Vec3 velocity) {
    generator = shooter;
    Owner().SetParent({});
    SetFlying(true);
    myRigidbody->useGravity = useGravity;
    myRigidbody->velocity = velocity;
}

void Bullet::OnUpdate() {
    // A land is open at the top and the bottom.
    constexpr float kLostHeight = 40, kLostDistance = 90;
    const Vec3 position = Owner().Position();
    if (myCollider->Enabled() && (std::abs(position.y) > kLostHeight || std::abs(position.x) > kLostDistance))
        GiveBack();
}

void Bullet::OnTriggerEnter(Collider& other) {
    const bool isHero = other.Tag() == "Player";
    // Zones, rewards and the traps themselves are thin air to it.
    if (!myCollider->Enabled() || (other.IsTrigger() && !isHero)) return;
    if (!isHero) {
        bulletParticle.Play(Owner().Position());
    } else if (generator) {
        // Set before the hit, so that the trap already holds the bullet's force and position when
        // it deals the damage.
        generator->GetForcePropertyOnBullet(ForceAmount, Owner().Position(), ForceRadius);
        generator->HitPlayer();
    }
    GiveBack();
}

void Bullet::SetFlying(bool flying) {
    myRigidbody->SetEnabled(flying);
    myCollider->SetEnabled(flying);
}

void Bullet::GiveBack() {
    // Made inert first, because the next to take it from the pool may carry it a while before
    // Init.
    SetFlying(false);
    Pool::Give(Owner());
}

}  // namespace zorvers
