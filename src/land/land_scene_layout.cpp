/*
 * Builds the objects that every mode of the defense scene shares and returns references to them.
 * BuildLandScene makes the camera first, because the environment, the grid and the viewer all keep
 * it, and the HUD before the viewer, which takes its panels from it. The ground, the gate and the
 * bank come next and are handed to the viewer afterwards. The sceneries stay hidden until
 * EnviromentManager::SetEnviroment picks one.
 */
#include "castle/single_play_ui.h"
#include "core/layers.h"
#include "land/castle_gate.h"
#include "land/defense_data.h"
#include "land/editor/ui_manager_defense.h"
#include "land/enviroment_manager.h"
#include "land/grid_overlay.h"
#include "land/land_geometry.h"
#include "land/land_scene.h"
#include "land/other_defense.h"
#include "land/view_defense_ui.h"
#include "land/wall.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/fog.h"
#include "platform/render/model.h"
#include "platform/ui/canvas.h"
#include "rules/placement.h"

namespace zorvers {

namespace {

constexpr float kCameraDistance = 25;
/// Looking down a little shows the tops of the platforms.
constexpr float kCameraPitch = 7;
// The grid is centred on x = 0, so this is its right edge, and its negative the left one.
constexpr float kGridEdge = rules::kGridColumns / 2.f;
/// How far the solid ground reaches on both sides, and how high and low the bounds lie.
constexpr float kLandEdge = 62, kCeiling = 40, kBottom = -40;

/// Loads a league's models when it is first shown, so that a scene pays for one of the six.
class Scenery : public Component {
public:
    Scenery(std::string name, int league) : name(std::move(name)), league(league) {}

private:
    // Runs for the scenery alone that is shown, so its models are loaded at that moment. The
    // scenery is chosen by name, the cliffs and the dragon by the league's number.
    void OnCreate() override {
        AddModel(Owner(), "Land/Scenery/" + name);
        AddModel(Owner(), "Land/Cliffs", league);
        AddModel(Owner(), "Land/Dragon", league).Add<Animator>("Land/Dragon");
    }

    std::string name;
    int league;
};

// The area is in world units whatever the parent's position, since the object is placed by its
// world position. BuildGate relies on this: its parent is not at the origin.
BoxCollider& AddBox(Object& parent, std::string name, int layer, Rect area, float depth) {
    Object& object = parent.AddChild(std::move(name));
    object.SetPosition({area.Center(), 0});
    object.layer = layer;
    return object.Add<BoxCollider>(Vec3{area.Size(), depth});
}

void AddZone(Object& parent, const std::string& tag, Rect area) {
    // The depth of 20 is far more than that of the platforms, so a body a little off the plane
    // still touches the zone.
    BoxCollider& zone = AddBox(parent, tag, kDefaultLayer, area, 20);
    zone.Owner().tag = tag;
    zone.SetTrigger();
}

Camera& BuildCamera(Object& holder) {
    holder.SetPosition({0, 0, -kCameraDistance});
    // Raises the eye by 25 * tan(7 degrees), about 3.07, so that its downward line of sight meets
    // z = 0 exactly at the holder's x and y.
    Object& eye = holder.AddChild("Main Camera", kUp * kCameraDistance * std::tan(Radians(kCameraPitch)));
    eye.SetLocalEuler({kCameraPitch, 0, 0});
    eye.tag = "MainCamera";
    holder.Add<AudioListener>();
    Camera& camera = eye.Add<Camera>();
    camera.fieldOfView = 50;
    camera.nearPlane = 1;
    camera.farPlane = 1500;
    camera.layers = kWorldLayers;
    // Serves until SetEnviroment replaces it with the sky of a league.
    camera.sky = {Rgb(0x45a5f0), Rgb(0xc4e8ff)};
    return camera;
}

EnviromentManager& BuildEnviroment(Camera& camera) {
    Object& object = Object::Create("Enviroments");
    auto& manager = object.Add<EnviromentManager>();
    manager.Sky = camera;
    manager.fog = object.Add<Fog>();
    int league = 0;
    // The order has to match the rows of kClimates, since both are found by the same league
    // number.
    for (const char* name : {"Greenland", "Desert", "Sea", "Vulcano", "Winter", "Magical"}) {
        Object& scenery = object.AddChild(name);
        // Has to come before Scenery is added, or all six would load their models at once.
        scenery.SetActive(false);
        manager.Enviroments[league] = scenery;
        // Raised only after the array was filled: Desert is stored at index 1 and gets league 2.
        scenery.Add<Scenery>(name, ++league);
    }
    return manager;
}

Wall& BuildGrid(Camera& camera) {
    Object& object = Object::Create("Wall");
    Wall& wall = object.Add<Wall>();
    wall.mainCamera = camera;
    wall.GridSize = Vec2(rules::kGridColumns, rules::kGridRows);
    // Items without a platform hang here, and ClearParent returns them to it.
    wall.itemsRoot = Object::Create("Items");
    // Copies the size, so GridSize must be set before.
    object.Add<GridOverlay>(wall.GridSize);
    return wall;
}

/// The hero respawns above the middle of the last floor that it stood on, so the bank's has a short piece before the
/// trigger.
void BuildGround(Object& land) {
    // Floors are 1 thick and are given by their upper side, on which the hero runs.
    const auto floor = [&](std::string name, float left, float right, float top) {
        AddBox(land, std::move(name), kGroundLayer, {{left, top - 1}, {right, top}}, kPlatformDepth);
    };
    floor("PlatformDoorCollider", -kLandEdge, -kGridEdge, kGateFloorY);
    floor("Bank Floor", kGridEdge, kBankTriggerX, kBankFloorY);
    // Begins exactly where the bank's short floor ends, so the two form one level surface.
    floor("Vault Floor", kBankTriggerX, kLandEdge, kBankFloorY);

    const auto barrier = [&](std::string name, Rect area) { AddBox(land, std::move(name), kBarrierLayer, area, 20); };
    // The cliffs fill the space from the bottom up to the underside of the floors, so that nobody
    // can get under them.
    barrier("Gate Cliff", {{-kLandEdge, kBottom}, {-kGridEdge, kGateFloorY - 1}});
    barrier("Bank Cliff", {{kGridEdge, kBottom}, {kLandEdge, kBankFloorY - 1}});
    // Begins 6 above the floor, where the bars of the closed gate end, and shares their right
    // side. Together they leave no gap.
    barrier("Gatehouse", {{-kLandEdge, kGateFloorY + 6}, {kGateX + 0.5f, kCeiling}});
    barrier("Left Bound", {{-kLandEdge - 4, kBottom}, {-kLandEdge, kCeiling}});
    // Unlike the left bound, it stands inside the land's edge, from x 58 to 62, and so ends the
    // vault floor early.
    barrier("Right Bound", {{kLandEdge - 4, kBankFloorY}, {kLandEdge, kCeiling}});
    barrier("Ceiling", {{-kLandEdge, kCeiling}, {kLandEdge, kCeiling + 4}});
    barrier("Bottom", {{-kLandEdge, kBottom - 4}, {kLandEdge, kBottom}});
    // Spans the whole width, so that a fall is caught wherever it happens.
    AddZone(land, "DeadZone", {{-kLandEdge, kBottom}, {kLandEdge, kDeadZoneTopY}});
    AddZone(land, "Bank", {{kBankTriggerX, kBankFloorY}, {kLandEdge, kBankFloorY + 8}});
}

Object& BuildGate(Object& land) {
    Object& gate = land.AddChild("StartGate", {kGateX, kGateFloorY, 0});
    LoadModelInto(gate, "Land/Gate");
    gate.Add<AudioSource>(AudioClip::Sound("GateClose"));
    BoxCollider& bars = AddBox(gate, "Closed Gate", kBarrierLayer,
                               {{kGateX - 0.5f, kGateFloorY}, {kGateX + 0.5f, kGateFloorY + 6}}, 20);
    // The gate starts open: the bars block nothing until their collider is enabled.
    bars.SetEnabled(false);
    gate.Add<CastleGate>().MainCollider = bars;
    return gate;
}

OtherDefense& BuildViewer(EnviromentManager& enviroment, UIManagerDefense& hud) {
    auto& viewer = Object::Create("OtherDefense").Add<OtherDefense>();
    viewer.cam = enviroment.Sky;
    viewer.enviromentManager = enviroment;
    // The panels are looked up on the HUD's canvases, which must be complete by now.
    viewer.otherPlayerData = hud.ViewModeCanvas->Owner().Get<ViewDefenseUI>();
    viewer.revengePlayerData = hud.RevengeViewCanvas->Owner().Get<ViewDefenseUI>();
    viewer.singleLevelData = hud.SinglePlayMode->Owner().Get<SinglePlayUI>();
    // At this speed the land stays under the finger.
    viewer.panSpeed = 0.00043f;
    viewer.zoomSpeed = 0.04f;
    viewer.panXLimitWhenZoomIsMin = 55;
    viewer.panXLimitWhenZoomIsMax = 45;
    viewer.panYLimitWhenZoomIsMin = 14;
    viewer.panYLimitWhenZoomIsMax = 9;
    return viewer;
}

}  // namespace

LandScene BuildLandScene() {
    Object& cameraHolder = Object::Create("CameraHolder");
    Camera& camera = BuildCamera(cameraHolder);
    EnviromentManager& enviroment = BuildEnviroment(camera);
    Wall& wall = BuildGrid(camera);
    UIManagerDefense& hud = BuildDefenseHud();
    OtherDefense& viewer = BuildViewer(enviroment, hud);

    Object& land = Object::Create("Land");
    BuildGround(land);
    viewer.StartGateTransform = BuildGate(land);
    // The bank's origin is at x 58, where the right bound begins.
    Object& bank = land.AddChild("BankBuilding", {58, kBankFloorY, 0});
    LoadModelInto(bank, "Land/Bank");
    viewer.BankTransform = bank;
    // A child of the bank, so it follows the building; it is returned apart for those who open it.
    Object& door = bank.AddChild("BankDoor");
    LoadModelInto(door, "Land/BankDoor");

    auto& data = Object::Create("DefenseData").Add<DefenseData>();
    return {cameraHolder, camera, wall, enviroment, viewer, hud, door, data};
}

}  // namespace zorvers
