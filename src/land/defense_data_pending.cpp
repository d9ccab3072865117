#include "land/defense_data.h"

namespace zorvers {

// These do nothing yet: they stand in until the class is built, so that its callers link.
LandStatus DefenseData::GetCurrentLandStatus() { return {}; }
void DefenseData::OnDefenseDataRecieved(const landsClass&, const std::vector<userLandItemsClass>&,
                                        const std::vector<userLandItemsClass>&) {}

}  // namespace zorvers
