#include "shop_social/dialog_rate.h"

namespace zorvers {

// These do nothing yet: they stand in until the class is built, so that its callers link.
void DialogRate::Show() {}

}  // namespace zorvers
