#include "platform/scene/engine.h"
#include "rewards/dialog_finish_attack.h"

namespace zorvers {

namespace {
const ResetAtLaunch statics{DialogFinishAttack::recieved};
}

// These do nothing yet: they stand in until the class is built, so that its callers link.
void DialogFinishAttack::Fail() {}
void DialogFinishAttack::ReachedBank() {}
void DialogFinishAttack::Finish(int, int, const std::string&, const std::optional<chestContentClass>&, int, int, bool,
                                int, bool) {}
void DialogFinishAttack::OnAttackerDeathRecieved(int) {}

}  // namespace zorvers
