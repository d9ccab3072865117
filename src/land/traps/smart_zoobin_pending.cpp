#include "land/traps/smart_zoobin.h"

namespace zorvers {

// These do nothing yet: they stand in until the class is built, so that its callers link.
void SmartZoobin::StartShooting() {}
void SmartZoobin::StopShooting() {}

}  // namespace zorvers
