#pragma once

#include "land/traps/enemy.h"
#include "land/traps/trap_effect.h"

namespace zorvers {

class Body;

/// A pooled projectile, which hits the hero for the trap that fired it. It comes out of the pool inert.
class Bullet : public Component {
public:
    TrapEffect bulletParticle;
    float ForceAmount = 5000, ForceRadius = 5;
    /// Whether it flies in an arc.
    bool useGravity = false;

    /// Lets it fly, free of whatever carried it.
    void Init(Enemy& shooter, Vec3 velocity);
    void OnTriggerEnter(Collider& other) override;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void SetFlying(bool flying);
    void GiveBack();

    Ref<Body> myRigidbody;
    Ref<Collider> myCollider;
    Ref<Enemy> generator;
};

}  // namespace zorvers
