#include "rewards/dialog_open_chest.h"

namespace zorvers {

// These do nothing yet: they stand in until the class is built, so that its callers link.
void DialogOpenChest::Show(const std::string&) {}
void DialogOpenChest::Init(int, int, int, const std::vector<itemUnlockClass>&) {}

}  // namespace zorvers
