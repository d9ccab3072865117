/*
 * Assembles the castle scene object by object. One root carries Castle and RoomsControl along with
 * the fog, the landscape, the walls and an empty holder for rooms, while a separate screen holds
 * the labels, the command bar and the collect button. The helpers make the camera and the command
 * bar, and Castle and RoomsControl are given references to the parts they work with.
 */
#include "castle/castle_layout.h"

#include "castle/castle.h"
#include "castle/castle_commands.h"
#include "castle/castle_data.h"
#include "castle/room_labels.h"
#include "castle/rooms_control.h"
#include "core/ui/kit/kit.h"
#include "platform/audio/audio_source.h"
#include "platform/render/camera.h"
#include "platform/render/fog.h"
#include "platform/render/model.h"

namespace zorvers {

namespace {

using namespace kit;

void AddCamera(Castle& castle) {
    // Only the holder is placed at the home view. The camera is its child, so moving the holder
    // carries the camera along.
    Object& holder = Object::Create("CameraHolder");
    holder.SetPosition(Castle::kHomeView);
    Object& eye = holder.AddChild("Main Camera");
    eye.tag = "MainCamera";
    eye.Add<AudioListener>();
    Camera& camera = eye.Add<Camera>();
    camera.fieldOfView = 35;
    camera.nearPlane = 3;
    camera.layers = kWorldLayers;
    camera.sky = {Rgb(0x45a5f0), Rgb(0x9ad8fb), Rgb(0xdff4ff)};
    castle.cameraHolder = holder;
    castle.cam = camera;
}

CastleCommands& AddCommandBar(Object& screen) {
    Object& root = Group(screen, "CastleCommands", At(anchor::kBottom, Commands::kHiddenPosition, {700, 246}));
    auto& bar = root.Add<CastleCommands>();
    bar.Info = Label(root, {}, AlongTop(64, 22), kHeading.Sized(50));
    return bar;
}

}  // namespace

void BuildCastle() {
    Object& root = Object::Create("Castle");
    auto& castle = root.Add<Castle>();
    AddCamera(castle);
    Fog& fog = root.Add<Fog>();
    fog.start = 115;
    fog.end = 330;
    AddModel(root, "Castle/Landscape");
    AddModel(root, "Castle/Walls");
    castle.RoomsRoot = root.AddChild("Rooms");
    castle.RoomsRoot->Add<RoomLabels>();

    Object& screen = Screen("Castle Commands");
    castle.labelsRoot = Group(screen, "Labels");
    auto& control = root.Add<RoomsControl>();
    control.roomKind = RoomKind::ElixirMine;
    control.commands = AddCommandBar(screen);
    control.button = TapArea(screen, "CollectRoomButton", Sized(860, 620));
    control.button->Owner().SetActive(false);
    // Added last, once the castle, its room holder and the command bar exist, because the start of
    // CastleData sends the request for the castle's state.
    Object::Create("CastleData").Add<CastleData>();
}

}  // namespace zorvers
