#include "rewards/dialog_unlock.h"

namespace zorvers {

// These do nothing yet: they stand in until the class is built, so that its callers link.
void DialogUnlock::Show(const itemsClass&, bool) {}
void DialogUnlock::Show(const itemsClass&, bool, Ref<Object>) {}
void DialogUnlock::Hide() {}
bool DialogUnlock::ActiveInHierarchy() { return {}; }
void DialogUnlock::SetXpProgress(int, int, int) {}

}  // namespace zorvers
