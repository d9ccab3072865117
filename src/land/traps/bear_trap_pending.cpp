#include "land/traps/bear_trap.h"

namespace zorvers {

// These do nothing yet: they stand in until the class is built, so that its callers link.
void BearTrap::Activate() {}

}  // namespace zorvers
