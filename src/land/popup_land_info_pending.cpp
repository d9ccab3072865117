#include "land/popup_land_info.h"

namespace zorvers {

// These do nothing yet: they stand in until the class is built, so that its callers link.
void PopupLandInfo::Show() {}

}  // namespace zorvers
