/*
 * Makes one dialog screen that the battle log and the leaderboards share.
 */
#include "shop_social/social_layout.h"

#include "core/ui/kit/kit.h"

namespace zorvers {

void BuildSocialDialogs() {
    Object& screen = kit::Screen("Social Dialogs", kit::kDialogOrder);
    BuildBattleLog(screen);
    BuildLeaderBoard(screen);
}

}  // namespace zorvers
