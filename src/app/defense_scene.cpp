#include "app/scenes.h"
#include "core/ui/dialog_message.h"
#include "land/land_scene.h"

namespace zorvers {

void BuildDefenseScene() {
    [[maybe_unused]] const LandScene scene = BuildLandScene();
    BuildMessageBox();
}

}  // namespace zorvers
