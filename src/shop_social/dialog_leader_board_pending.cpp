#include "shop_social/dialog_leader_board.h"

namespace zorvers {

// These do nothing yet: they stand in until the class is built, so that its callers link.
void DialogLeaderBoard::HideConnectionIndicator() {}
void DialogLeaderBoard::LeaderBoardClicked() {}
void DialogLeaderBoard::Init(const std::vector<cupBoardClass>&, BoardType) {}

}  // namespace zorvers
