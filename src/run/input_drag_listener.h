#pragma once

#include "platform/scene/component.h"

namespace zorvers {

/// The touch area of the virtual joystick.
class InputDragListener : public Component {};

}  // namespace zorvers
