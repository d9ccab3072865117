#include "app/scenes.h"
#include "core/ui/dialog_message.h"
#include "land/land_scene.h"
#include "run/player_manager.h"

namespace zorvers {

void BuildDefenseScene() {
    const LandScene scene = BuildLandScene();
    BuildRun(scene);
    BuildMessageBox();
}

}  // namespace zorvers
