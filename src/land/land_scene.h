#pragma once

#include "platform/scene/object.h"

namespace zorvers {

class Camera;
class DefenseData;
class EnviromentManager;
class OtherDefense;
class UIManagerDefense;
class Wall;

/// What every mode of the defense scene has, for the editor, the run and the dialogs to build on.
struct LandScene {
    /// "CameraHolder": what pans, follows and plays camera moves. It looks at its own x and y in the plane z = 0.
    Object& cameraHolder;
    Camera& camera;
    Wall& wall;
    EnviromentManager& enviroment;
    OtherDefense& otherDefense;
    UIManagerDefense& hud;
    /// The vault's door, with the nodes "Hinge" and "Wheel".
    Object& bankDoor;
    DefenseData& data;
};

LandScene BuildLandScene();

}  // namespace zorvers
