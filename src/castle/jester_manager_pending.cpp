#include "castle/jester_manager.h"
#include "castle/quest.h"

namespace zorvers {

// These do nothing yet: they stand in until the class is built, so that its callers link.
void JesterManager::InitDaily(const std::vector<dailyActionsClass>&) {}
void Quest::Show() {}
void JesterManager::OnChestOpenRecieved(ChestType, int) {}

}  // namespace zorvers
