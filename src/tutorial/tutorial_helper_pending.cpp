#include "tutorial/tutorial_helper.h"

namespace zorvers {

// These do nothing yet: they stand in until the class is built, so that its callers link.
void TutorialHelper::DestroyGoblin() {}

}  // namespace zorvers
