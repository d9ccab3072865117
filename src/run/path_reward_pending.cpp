#include "run/path_reward.h"

namespace zorvers {

// These do nothing yet: they stand in until the class is built, so that its callers link.
void PathReward::Init(int, int, bool) {}
void PathReward::Collect() {}

}  // namespace zorvers
