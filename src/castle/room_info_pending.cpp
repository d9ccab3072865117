#include "castle/room_info.h"

namespace zorvers {

// These do nothing yet: they stand in until the class is built, so that its callers link.
void RoomInfo::OnButtonCollect() {}

}  // namespace zorvers
