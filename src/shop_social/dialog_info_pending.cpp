#include "shop_social/dialog_info.h"

namespace zorvers {

// These do nothing yet: they stand in until the class is built, so that its callers link.
void DialogInfo::Show(Ref<Room>) {}

}  // namespace zorvers
