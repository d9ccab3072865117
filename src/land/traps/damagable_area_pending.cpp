#include "land/traps/damagable_area.h"

namespace zorvers {

// These do nothing yet: they stand in until the class is built, so that its callers link.
void DamagableArea::OnEnterDamageArea() {}
void DamagableArea::OnExitDamageArea() {}

}  // namespace zorvers
