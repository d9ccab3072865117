#include "castle/single_play_ui.h"

namespace zorvers {

// These do nothing yet: they stand in until the class is built, so that its callers link.
void SinglePlayUI::Init(int, const attackData&) {}

}  // namespace zorvers
