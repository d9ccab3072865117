#include "land/editor/item_info.h"

namespace zorvers {

// These do nothing yet: they stand in until the class is built, so that its callers link.
void ItemInfo::Init(int, int, ItemRarity) {}
void ItemInfo::ChangeLevelVisual(int) {}

}  // namespace zorvers
