#include "tutorial/tutorial_select_player.h"

namespace zorvers {

// These do nothing yet: they stand in until the class is built, so that its callers link.
void TutorialSelectPlayer::OnSetNameRecieved(const std::string&) {}

}  // namespace zorvers
