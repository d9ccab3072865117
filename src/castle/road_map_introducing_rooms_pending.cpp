#include "castle/road_map_introducing_rooms.h"

namespace zorvers {

void RoadMapIntroducingRooms::Introduce(RoomKind, float) {}

// These do nothing yet: they stand in until the class is built, so that its callers link.
Ref<LocalizeText> RoadMapIntroducingRooms::CreateSubtitle() { return {}; }
void RoadMapIntroducingRooms::SelectRoom(bool) {}

}  // namespace zorvers
