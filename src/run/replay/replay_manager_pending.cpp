#include "run/replay/replay_manager.h"

namespace zorvers {

// These do nothing yet: they stand in until the class is built, so that its callers link.
void ReplayManager::OnReplayDataRecieved(int, int, const std::string&) {}
void ReplayManager::ShowReplayLand() {}

}  // namespace zorvers
