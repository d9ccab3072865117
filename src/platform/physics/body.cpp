/*
 * Pushes a body away from explosions, and keeps it in the physics space while it is enabled.
 */
#include "platform/physics/body.h"

#include "platform/physics/space.h"

namespace zorvers {

void Body::AddExplosionForce(float strength, Vec3 origin, float radius) {
    const Ref<Collider> collider = Owner().Get<Collider>();
    const Bounds bounds = collider ? collider->WorldBounds() : Bounds{Owner().Position(), Owner().Position()};
    // Measured to the nearest point of the bounds, so a blast inside them acts in full. At
    // strength 10 and radius 4, a blast 1 away gives 7.5.
    const float distance = glm::distance(origin, glm::clamp(origin, bounds.min, bounds.max));
    const Vec3 away = Normalized(bounds.Center() - origin);
    AddForce((away == Vec3{0} ? kUp : away) * strength * (radius > 0 ? Clamp01(1 - distance / radius) : 1));
}

void Body::MoveTo(Vec3 target) {
    Owner().SetPosition(target);
    gliding = true;
}

void Body::OnEnable() {
    Interpolated::OnEnable();
    Space::Add(*this);
}

void Body::OnDisable() {
    Space::Remove(*this);
    Interpolated::OnDisable();
    // A force still waiting for its step must not act once the body is enabled again.
    velocity = angularVelocity = force = Vec3{0};
}

}  // namespace zorvers
