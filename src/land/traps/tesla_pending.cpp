#include "land/traps/tesla.h"

namespace zorvers {

// These do nothing yet: they stand in until the class is built, so that its callers link.
void Tesla::OnEnterDamageArea() {}
void Tesla::OnExitDamageArea() {}

}  // namespace zorvers
