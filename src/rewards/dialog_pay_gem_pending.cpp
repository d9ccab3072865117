#include "rewards/dialog_pay_gem.h"

namespace zorvers {

// These do nothing yet: they stand in until the class is built, so that its callers link.
void DialogPayGem::Show(const std::string&, const std::string&, const Sprite&, std::function<void(bool)>, int,
                        ShopItemType) {}

}  // namespace zorvers
