#include "app/scenes.h"
#include "core/ui/dialog_message.h"
#include "land/editor/editor_layout.h"
#include "land/land_scene.h"
#include "rewards/rewards_layout.h"
#include "run/player_manager.h"

namespace zorvers {

void BuildDefenseScene() {
    const LandScene scene = BuildLandScene();
    BuildRun(scene);
    BuildEditor(scene);
    BuildDefenseRewardDialogs();
    BuildMessageBox();
}

}  // namespace zorvers
