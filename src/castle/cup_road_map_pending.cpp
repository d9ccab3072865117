#include "castle/cup_road_map.h"

namespace zorvers {

// These do nothing yet: they stand in until the class is built, so that its callers link.
void CupRoadMap::Show() {}
void CupRoadMap::Hide() {}
void CupRoadMap::ReloadMap() {}
void CupRoadMap::ShowDeathCauses(const std::vector<int>&) {}

}  // namespace zorvers
