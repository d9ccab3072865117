#pragma once

#include <optional>
#include <vector>

#include "platform/physics/space.h"

namespace zorvers {

/// A contact that a moving collider will make with scenery during the coming step.
struct ComingContact {
    const Collider* scenery;
    /// On the moving collider as it stands now.
    Vec3 point;
    Vec3 sceneryPoint;
    Vec3 normal;
    /// How far it may still move against the normal.
    float room;
};

std::vector<ComingContact> SweepScenery(const Space::Entry& mover, Vec3 motion);

/// Boxes that stand side by side form one surface, but each reports its own edges, which would kick a runner up at
/// every seam. This takes from `normal` what points at a neighbour; none when nothing is left.
std::optional<Vec3> WithoutSeams(const Collider& mover, const Collider& scenery, Vec3 point, Vec3 normal);

}  // namespace zorvers
