#pragma once

#include <string>
#include <vector>

#include "platform/physics/joint.h"

namespace zorvers {

/// One limb of a ragdoll: a capsule from the node's pivot to `tip`, in the node's own space.
struct Limb {
    std::string node;
    Vec3 tip;
    float radius;
    Joint::Limits limits{{-60, -25, -45}, {60, 25, 45}};
};

/// Gives each limb a body and a capsule, and joins it to the nearest limb above it. Limbs pass through each other, so
/// that a chubby figure does not burst apart. Throws AssetError for an unknown node.
void MakeRagdoll(Object& model, const std::vector<Limb>& limbs, float limbMass = 5);

}  // namespace zorvers
