#include "app/scenes.h"
#include "core/ui/dialog_message.h"
#include "land/editor/editor_layout.h"
#include "land/land_scene.h"
#include "rewards/rewards_layout.h"
#include "run/player_manager.h"
#include "shop_social/shop_layout.h"

namespace zorvers {

void BuildDefenseScene() {
    const LandScene scene = BuildLandScene();
    BuildRun(scene);
    BuildEditor(scene);
    BuildDefenseRewardDialogs();
    // The inventory and the gold prompt send a player who lacks gems to the shop.
    BuildShopDialogs();
    BuildMessageBox();
}

}  // namespace zorvers
