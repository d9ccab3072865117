#include "land/editor/inventory.h"

namespace zorvers {

// These do nothing yet: they stand in until the class is built, so that its callers link.
void Inventory::Hide() {}
void Inventory::ShowDragingCard(Ref<Object>) {}
void Inventory::Show() {}

}  // namespace zorvers
