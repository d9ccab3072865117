#pragma once

#include <string_view>

#include "platform/scene/time_scale.h"

namespace zorvers {

/// The name under which the tutorial's cinematics ask for their speed: the control bar's pause and "2X", the slow
/// motion and the time dilation of the timelines all set this one request, each replacing the last.
inline constexpr std::string_view kTutorialSpeed = "tutorial";

inline float TutorialSpeed() { return time_scale::Asked(kTutorialSpeed).value_or(1); }

}  // namespace zorvers
