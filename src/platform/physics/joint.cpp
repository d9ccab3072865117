/*
 * Lists a joint while it is enabled, and makes the physics world forget it when disabled.
 */
#include "platform/physics/joint.h"

#include "platform/physics/simulation.h"
#include "platform/scene/roster.h"

namespace zorvers {

void Joint::OnEnable() { Roster<Joint>::Join(*this); }

void Joint::OnDisable() {
    Roster<Joint>::Leave(*this);
    PhysicsWorld::Forget(*this);
}

}  // namespace zorvers
