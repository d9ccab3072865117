#pragma once

#include "platform/physics/interpolated.h"

namespace zorvers {

/// Lets physics move its object, with the colliders on and under it. Every field may be written at any time, and
/// writing the object's pose moves the body. Deactivation brings it to rest.
class Body : public Interpolated {
public:
    Vec3 velocity{0};
    /// Radians a second.
    Vec3 angularVelocity{0};
    float mass = 1;
    float friction = 0, bounce = 0;
    /// The share of speed lost in a second, from 0 to 1.
    float damping = 0, angularDamping = 0;
    bool useGravity = true;
    /// Moved only by its object's pose, but still meets triggers.
    bool kinematic = false;
    bool lockRotation = false, lockZ = false;
    /// At rest it costs nothing until it is pushed.
    bool maySleep = false;

    /// Acts during the next fixed step only.
    void AddForce(Vec3 value) { force += value; }
    /// Changes the velocity at once.
    void AddImpulse(Vec3 value) { velocity += value / mass; }
    /// A force away from `origin` that fades to nothing at `radius` (0: no fading).
    void AddExplosionForce(float strength, Vec3 origin, float radius);
    /// Like writing the position, but drawn as a glide.
    void MoveTo(Vec3 target);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    Vec3 force{0};
    bool gliding = false;
};

}  // namespace zorvers
