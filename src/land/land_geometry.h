#pragma once

#include "rules/run_check.h"

// What every land has around its grid, in world units. The server checks runs by the same numbers.
namespace zorvers {

inline constexpr float kGateFloorY = rules::kGateFloorY, kBankFloorY = 6;
/// Where the portcullis comes down.
inline constexpr float kGateX = rules::kGateX;
/// The run is won from here on.
inline constexpr float kBankTriggerX = rules::kBankTriggerX;
inline constexpr float kDeadZoneTopY = rules::kDeadZoneTopY;
/// Along z, centred on the plane in which the hero runs.
inline constexpr float kPlatformDepth = 2.4f;

}  // namespace zorvers
