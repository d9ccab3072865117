#include "run/replay/replay_manager.h"

namespace zorvers {

// These do nothing yet: they stand in until the class is built, so that its callers link.
void ReplayManager::OnReplayDataRecieved(int, int, const std::string&) {}
void ReplayManager::ShowReplayLand() {}
float ReplayManager::HorizontalAxis() { return {}; }
void ReplayManager::Stop() {}
void ReplayManager::SaveDamager(int, int) {}
void ReplayManager::SavePlayerDeath(int) {}
void ReplayManager::SavePlayerDeath(int, float, float, Vec3) {}
std::string ReplayManager::GetAttackData(bool) { return {}; }
std::string ReplayManager::GetValidationData() { return {}; }

}  // namespace zorvers
