#include "castle/single_play_level.h"

namespace zorvers {

// These do nothing yet: they stand in until the class is built, so that its callers link.
void SinglePlayLevel::OnClicked() {}

}  // namespace zorvers
