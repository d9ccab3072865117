#include "platform/scene/engine.h"
#include "run/player_manager.h"

namespace zorvers {

namespace {
const ResetAtLaunch statics{PlayerManager::CurrentSituation};
}

// These do nothing yet: they stand in until the class is built, so that its callers link.
void PlayerManager::Init() {}
void PlayerManager::PlayerEntranceAfterActions(PlayerMode) {}
void PlayerManager::PlayerRetryAfterActions(PlayerMode) {}
Ref<Object> PlayerManager::CreateDeadBody() { return {}; }
void PlayerManager::GoToWaiting() {}
void PlayerManager::GoToActive() {}

}  // namespace zorvers
