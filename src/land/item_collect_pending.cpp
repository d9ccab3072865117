#include "land/item.h"

namespace zorvers {

// These do nothing yet: they stand in until the badge is built, so that their callers link.
bool Item::ElixirCollect() { return false; }
void Item::ShowCollectUI(bool) {}
void Item::ItemCollected() {}
void Item::RepairTrap() {}

}  // namespace zorvers
