#include "land/traps/cannon.h"

namespace zorvers {

// These do nothing yet: they stand in until the class is built, so that its callers link.
void Cannon::StartShooting() {}
void Cannon::StopShooting() {}

}  // namespace zorvers
