#include "run/camera_target_follow.h"

namespace zorvers {

// These do nothing yet: they stand in until the class is built, so that its callers link.
void CameraTargetFollow::SetLerpValue() {}

}  // namespace zorvers
