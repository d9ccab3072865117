#include "castle/witch.h"

namespace zorvers {

// These do nothing yet: they stand in until the class is built, so that its callers link.
void Witch::Show() {}
void Witch::Hide() {}
void Witch::HideBeforeShowUnlockDialog() {}
void Witch::SetXpProgress(int, int, int) {}

}  // namespace zorvers
