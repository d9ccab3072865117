#include "rewards/dialog_chest.h"

namespace zorvers {

// These do nothing yet: they stand in until the class is built, so that its callers link.
void DialogChest::Show(ChestType, int) {}
void DialogChest::Show(const chestClass&, int, int) {}

}  // namespace zorvers
