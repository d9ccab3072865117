#include "castle/witch_manager.h"

namespace zorvers {

// These do nothing yet: they stand in until the class is built, so that its callers link.
Ref<Animator> WitchManager::GetAnimator() { return {}; }

}  // namespace zorvers
