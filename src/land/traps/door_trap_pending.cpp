#include "land/traps/door_trap.h"

namespace zorvers {

// These do nothing yet: they stand in until the class is built, so that its callers link.
void DoorTrap::Open() {}
void DoorTrap::Close() {}

}  // namespace zorvers
