#pragma once

#include <vector>

#include "platform/physics/joint.h"
#include "platform/physics/touches.h"

namespace zorvers {

/// Mirrors the solid colliders, bodies and joints in the solver. The components hold the truth between steps.
class PhysicsWorld {
public:
    /// Moves the bodies by one fixed step and tells which solid colliders touch.
    static std::vector<Meeting> Step();

    static void Forget(const Collider& collider);
    static void Forget(const Body& body);
    static void Forget(const Joint& joint);

private:
    class World;
    static World& TheWorld();
};

}  // namespace zorvers
