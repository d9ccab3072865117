#include "tutorial/tutorial_manager.h"

namespace zorvers {

// These do nothing yet: they stand in until the options' guided tap and the end of the witch's visit are built, so
// that their callers link.
void TutorialManager::CreateOptionsDialog() {}
void TutorialManager::DestroyOptions() {}
void TutorialManager::WitchRoomUnselect() {}

}  // namespace zorvers
