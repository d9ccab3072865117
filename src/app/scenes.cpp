/*
 * Registers a builder under each scene name before loading First, so later loads find every name
 * defined.
 */
#include "app/scenes.h"

#include "platform/scene/scenes.h"

namespace zorvers {

void LaunchGame() {
    Scenes::Define("Menu", BuildMenuScene);
    Scenes::Define("First", BuildFirstScene);
    Scenes::Define("Castle", BuildCastleScene);
    Scenes::Define("MatchMake", BuildMatchMakeScene);
    Scenes::Define("DefenseEditor", BuildDefenseScene);
    Scenes::Load("First");
}

}  // namespace zorvers
