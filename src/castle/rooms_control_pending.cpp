#include "castle/rooms_control.h"

namespace zorvers {

// These do nothing yet: they stand in until the class is built, so that its callers link.
void RoomsControl::GetRooms() {}
void RoomsControl::InstantiateButton() {}

}  // namespace zorvers
