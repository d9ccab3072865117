#pragma once

#include <memory>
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
    /// Starts an empty world. A world keeps traces of earlier games, such as the order of its broadphase, so each
    /// launch takes a new one: the same input must give the same run in every game of one process.
    static void Renew();

private:
    class World;
    static World& TheWorld();
    static std::unique_ptr<World> world;
};

}  // namespace zorvers
