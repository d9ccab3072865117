#include "land/traps/beehive.h"

namespace zorvers {

// These do nothing yet: they stand in until the class is built, so that its callers link.
void Beehive::OnEnterArea() {}

}  // namespace zorvers
