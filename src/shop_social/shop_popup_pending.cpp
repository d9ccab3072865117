#include "shop_social/shop_popup.h"

namespace zorvers {

// These do nothing yet: they stand in until the class is built, so that its callers link.
void ShopPopup::Show(ShopItemType) {}

}  // namespace zorvers
