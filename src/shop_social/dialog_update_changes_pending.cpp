#include "shop_social/dialog_update_changes.h"

namespace zorvers {

// These do nothing yet: they stand in until the class is built, so that its callers link.
void DialogUpdateChanges::Show() {}

}  // namespace zorvers
