#pragma once

#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace zorvers {

enum class ControlType { Joystick, Swipe };

/// Turns touches and keys into the hero's input.
class InputManager : public Component {
public:
    static inline Ref<InputManager> instance;

    static Vec2 CurrentInput();
    static bool DownPressed();
    static ControlType GetPlayerControl();
};

}  // namespace zorvers
