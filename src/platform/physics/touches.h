#pragma once

#include <vector>

#include "platform/physics/collider.h"

namespace zorvers {

/// Two colliders that meet in a step.
struct Meeting {
    Ref<Collider> first, second;
    bool solid = false;
    /// Of solid ones. The normal points from the second to the first.
    Vec3 point, normal;
};

/// Remembers which colliders meet, and tells their components when that begins and ends.
class Touches {
public:
    /// Adds the overlaps of triggers to the solid touches of this step, and reports what changed.
    static void Report(std::vector<Meeting> touches);
    /// Ends its touches without a word.
    static void Forget(const Collider& collider);
};

}  // namespace zorvers
