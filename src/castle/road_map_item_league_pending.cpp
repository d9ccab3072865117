#include "castle/road_map_item_league.h"

namespace zorvers {

// These do nothing yet: they stand in until the class is built, so that its callers link.
void RoadMapItemLeague::SetToReady() {}

}  // namespace zorvers
