#pragma once

#include "land/land_geometry.h"
#include "platform/scene/object.h"

namespace zorvers {

class CameraTargetFollow;
class PlayerController;

inline constexpr float kHeroHeight = 2.85f, kHeroRadius = 0.5f, kHeroCenterY = 1.42f;
/// Hidden in the gatehouse, where hero and puppet wait.
inline const Vec3 kHeroStart{-57.5f, kGateFloorY, 0};
/// Where the entrance clips end and a retry begins: on the floor of the gate, which no owner can take away.
inline const Vec3 kEntryPoint{-51.5f, kGateFloorY, 0};

/// Gives the run's object the hero as a new, inactive child at kHeroStart, and a disabled PlayerHealthManager.
PlayerController& BuildHero(Object& run);
/// The countdown, the input and the stick. Gives back the stick's canvas.
Object& BuildRunControls();
/// Disabled at first.
CameraTargetFollow& AddFollowCamera(Object& camera, const PlayerController& hero);

}  // namespace zorvers
