#include "app/scenes.h"

#include "platform/scene/scenes.h"

namespace zorvers {

void LaunchGame() {
    Scenes::Define("Menu", BuildMenuScene);
    Scenes::Define("First", BuildFirstScene);
    Scenes::Load("First");
}

}  // namespace zorvers
