/*
 * Gives a set of PlayerManager methods empty bodies, so calling them changes no state, and puts
 * PlayerManager::CurrentSituation in the care of a file-local ResetAtLaunch object.
 */
#include "platform/scene/engine.h"
#include "run/player_manager.h"

namespace zorvers {

namespace {
// A namespace-scope object, so its constructor runs during static initialisation without any call.
const ResetAtLaunch statics{PlayerManager::CurrentSituation};
}

// These do nothing yet: they stand in until the class is built, so that its callers link.
void PlayerManager::Init() {}
void PlayerManager::PlayerEntranceAfterActions(PlayerMode) {}
void PlayerManager::PlayerRetryAfterActions(PlayerMode) {}
// The Ref that comes back is empty, so a caller must test it before using it.
Ref<Object> PlayerManager::CreateDeadBody() { return {}; }
void PlayerManager::GoToWaiting() {}
void PlayerManager::GoToActive() {}
void PlayerManager::ReplayPlayerEntranceAfterActions(bool) {}
void PlayerManager::RetryGhostPlayerEntranceAfterActions() {}
void PlayerManager::StartAttackBGWithDelay() {}
void PlayerManager::ReachingBankActions() {}
void PlayerManager::ValidationReachingBank() {}
void PlayerManager::AttackPlayerDie(float) {}
void PlayerManager::ValidationPlayerDie(float) {}
void PlayerManager::SaveDeathOnServer(int) {}
void PlayerManager::RagdollReaction(float, Vec3, float, bool) {}
void PlayerManager::TimeIsOverRagdollRaction(bool) {}
void PlayerManager::SurrenderRagdollReaction(bool) {}

}  // namespace zorvers
