#include "rewards/dialog_buy_keys.h"

namespace zorvers {

// These do nothing yet: they stand in until the class is built, so that its callers link.
void DialogBuyKeys::Show(bool) {}
void DialogBuyKeys::Bought() {}

}  // namespace zorvers
