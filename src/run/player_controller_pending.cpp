#include "platform/scene/engine.h"
#include "run/player_controller.h"

namespace zorvers {

namespace {
const ResetAtLaunch statics{PlayerController::retry};
}

// These do nothing yet: they stand in until the class is built, so that its callers link.
void PlayerController::Jump() {}
void PlayerController::ChangeInvincibilityDurationTutorial() {}

}  // namespace zorvers
