#include "castle/castle_data.h"

namespace zorvers {

// These do nothing yet: they stand in until the class is built, so that its callers link.
void CastleData::OnCastleDataReceived(const std::vector<roomActionsClass>&, const std::vector<boostClass>&,
                                      const std::vector<int>&, int, int, int) {}
void CastleData::OnDailyActionsRecieved(const std::vector<dailyActionsClass>&) {}
void CastleData::UpdateDailyActions(const std::vector<dailyActionsClass>&) {}

}  // namespace zorvers
