#pragma once

// What every land has around its grid, in world units.
namespace zorvers {

inline constexpr float kGateFloorY = -10, kBankFloorY = 6;
/// Where the portcullis comes down.
inline constexpr float kGateX = -54;
/// The run is won from here on.
inline constexpr float kBankTriggerX = 53;
inline constexpr float kDeadZoneTopY = -19;
/// Along z, centred on the plane in which the hero runs.
inline constexpr float kPlatformDepth = 2.4f;

}  // namespace zorvers
