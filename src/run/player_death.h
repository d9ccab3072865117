#pragma once

#include "platform/base/math.h"

namespace zorvers {

/// How a recorded run ended.
struct PlayerDeath {
    /// The killing trap's PlayerDeathType, or else the damager's id.
    int PlayerDeathTypeIndex = 0;
    float PlayerDeathForceAmount = 0;
    float PlayerDeathForceRadius = 0;
    Vec3 PlayerDeathForcePosition{0};
};

}  // namespace zorvers
