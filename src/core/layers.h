#pragma once

#include "platform/scene/object.h"

namespace zorvers {

/// The values of `Object::layer`, which cameras and physics queries filter by.
inline constexpr int kDefaultLayer = 0;
inline constexpr int kUiLayer = 1;
/// Models that only the camera of a card, a chest or a reward draws.
inline constexpr int kPreviewLayer = 2;
/// Platforms and the land's fixed floors: what the hero stands on and climbs, and what stops rays and blasts.
inline constexpr int kGroundLayer = 3;
/// Solid, but nothing to stand on or climb, such as the bounds of a land.
inline constexpr int kBarrierLayer = 4;
/// The colliders by which the editor picks items and dead bodies.
inline constexpr int kItemsLayer = 5;
/// The hero while nothing may notice it. A run moves it to the default layer.
inline constexpr int kIdleHeroLayer = 6;
inline constexpr int kRagdollLayer = 7;
inline constexpr int kRoomsLayer = 8;

inline constexpr LayerMask kSolidLayers = MaskOf(kGroundLayer, kBarrierLayer);
/// What the main camera of a scene draws.
inline constexpr LayerMask kWorldLayers = kAllLayers & ~MaskOf(kUiLayer, kPreviewLayer);

}  // namespace zorvers
