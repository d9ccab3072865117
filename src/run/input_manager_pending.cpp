#include "run/input_manager.h"

namespace zorvers {

// These do nothing yet: they stand in until the class is built, so that its callers link.
Vec2 InputManager::CurrentInput() { return {}; }
bool InputManager::DownPressed() { return {}; }
ControlType InputManager::GetPlayerControl() { return {}; }

}  // namespace zorvers
