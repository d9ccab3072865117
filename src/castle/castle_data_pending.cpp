#include "castle/castle_data.h"
#include "core/data/database.h"
#include "core/services/loading.h"
#include "net/service.h"

namespace zorvers {

void CastleData::OnStart() {
    Database::PlayerMode = PlayerMode::View;
    if (Service::GetPlayerUsername() == Service::kNone) return Loading::LoadScene("Menu");
    Service::Instance->GetCastleData();
}

// These stand in until the class is built: no castle is made yet, the curtain merely opens.
void CastleData::OnCastleDataReceived(const std::vector<roomActionsClass>&, const std::vector<boostClass>&,
                                      const std::vector<int>&, int, int, int) {
    Loading::FadeOut();
}
void CastleData::OnDailyActionsRecieved(const std::vector<dailyActionsClass>&) {}
void CastleData::UpdateDailyActions(const std::vector<dailyActionsClass>&) {}

}  // namespace zorvers
