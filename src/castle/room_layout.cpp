/*
 * Builds the objects that Room instantiates by path: the base with its tap area and display, the
 * construction door, and the model of each room with its keeper and effects. The templates at the
 * end tie each builder to its path. Room finds many of these parts by name or by position among
 * the children, so names and the order of adding are part of the contract. Keepers and devices are
 * placed on nodes of the loaded model, which therefore has to be loaded first.
 */
#include "castle/cinema.h"
#include "castle/construction_door.h"
#include "castle/credo.h"
#include "castle/jester_manager.h"
#include "castle/room_info.h"
#include "castle/witch_manager.h"
#include "core/layers.h"
#include "core/ui/kit/kit.h"
#include "platform/animation/animator.h"
#include "platform/animation/clip_player.h"
#include "platform/audio/audio_source.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/collider.h"
#include "platform/render/model.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/templates.h"
#include "run/character_manager.h"

namespace zorvers {

namespace {

using namespace kit;

// The width and height of a room's inside in world units. The display, the tap area and the door's
// bounds all follow from it.
const Vec2 kInterior{14.2f, 10.1f};
/// A keeper is heard once the camera has come to that room.
constexpr float kEarshot = 11;

/// A canvas in the open front of a room, at 40 units to one of the world.
Object& AddDisplay(Object& room, std::string name) {
    Object& display = room.AddChild(std::move(name));
    display.Add<Canvas>(0, Canvas::Mode::World);
    // 14.2 by 10.1 becomes 568 by 404 canvas units, and the scale of 1/40 below brings that back
    // to the size of the room.
    display.Ui().SetSize(kInterior * 40.f);
    display.SetLocalPosition({0, 0, -2.6f});
    display.SetLocalScale(1.f / 40);
    return display;
}

// The timer gets a display of its own beside RoomUI and starts hidden. The caller keeps the root
// to show it and the text to fill it.
PillParts AddTimer(Object& room, Name sprite, Vec2 position) {
    const PillParts timer = Pill(AddDisplay(room, "Timer"), "Countdown", sprite, Centered(position, {230, 46}));
    timer.root.SetActive(false);
    return timer;
}

void BuildRoomBase(Object& object) {
    object.Add<Room>();
    Object& area = object.AddChild("TapArea");
    area.layer = kRoomsLayer;
    // One unit larger than the interior in both directions, 15.2 by 11.1.
    area.Add<BoxCollider>(Vec3{kInterior + 1.f, 1});

    // RoomInfo must sit on the first child of RoomUI, since Room::Init takes child 0.
    Object& root = Group(AddDisplay(object, "RoomUI"), "RoomInfo");
    auto& info = root.Add<RoomInfo>();
    // Its count is to be read from the castle's whole view, which the wide screens frame the farthest.
    const BarParts bar = Bar(root, "Progress", Centered({0, 166}, {250, 68}));
    bar.text.fontSize = 46;
    // The bar only displays, so it lets the pointer through.
    bar.root.Get<Image>()->takesPointer = false;
    info.groupProgress = bar.root;
    info.Progress = bar.slider;
    info.progressFillImg = bar.fill;
    info.TimeLeft = bar.text;

    Object& collect = Group(root, "Collect", Centered({196, 112}, {150, 150}));
    collect.Add<CanvasGroup>();
    MakeButton(collect).onClick.Bind(info, &RoomInfo::OnButtonCollect);
    Object& bubble = Picture(collect, "Castle/Bubble", Fill()).Owner();
    bubble.name = "CollectDialog";
    info.groupCollect = collect;
    info.CollectIcon = Picture(bubble, {}, Centered({3, 6}, {92, 92}));
    info.IconAnimator = collect.Add<Animator>("Castle/Bubble");
    info.TxtUnlockInfo = Label(root, {}, Centered({0, -118}, {470, 90}), kHeading);
}

void BuildDoor(Object& object) {
    // The model comes first, because the handles below are looked up among its parts.
    LoadModelInto(object, "Castle/Door");
    auto& door = object.Add<ConstructionDoor>();
    door.myAnim = object.Add<ClipPlayer>("Castle/Door");
    door.LeftHandles = {object.Find("HandleL")};
    door.RightHandles = {object.Find("HandleR")};
    door.magicParticle = AddParticles(object, "Sparkle", {0, 1, -1});
}

/// Puts a figure on the node of its name.
Animator& AddKeeper(Object& room, const std::string& name) {
    // For "Witch" this is the model Keepers/Witch on the node WitchSpot. The room's model must
    // have that node, as the result is used without a test.
    Object& figure = AddModel(*room.FindDeep(name + "Spot"), "Keepers/" + name);
    figure.Add<AudioSource>().range = kEarshot;
    return figure.Add<Animator>("Keepers/" + name);
}

void AddWitch(Object& room) {
    Animator& animator = AddKeeper(room, "Witch");
    auto& witch = animator.Owner().Add<WitchManager>();
    witch.myAnimator = animator;
    // The crow is a second keeper with its own node and animator, driven through the witch's
    // component.
    witch.crowAnimator = AddKeeper(room, "Crow");
    witch.WitchFrontPosition = room.FindDeep("Brew");
}

void AddKeyMaker(Object& room) {
    Animator& animator = AddKeeper(room, "KeyMaker");
    auto& credo = animator.Owner().Add<Credo>();
    credo.myAnimator = animator;
    // This is the source that AddKeeper has already put on the figure; only its clip is set here.
    credo.audioSource = animator.Owner().Get<AudioSource>();
    credo.audioSource->clip = AudioClip::Sound("Mumble");
    Object& device = *room.FindDeep("Device");
    credo.DeviceParticle = AddParticles(device, "SparkShower");
    // The machine has a source apart from the keeper's, so its loop and the mumbling can sound
    // together.
    credo.DeviceAudio = device.Add<AudioSource>(AudioClip::Sound("KeyMachine"), kEarshot);
    credo.DeviceAudio->loop = true;
    const PillParts boost = AddTimer(room, "Icons/Energy", {-140, -170});
    credo.BoostStuff = boost.root;
    credo.TxtBoostTime = boost.text;
}

void AddCinema(Object& room) {
    auto& cinema = room.Add<Cinema>();
    cinema.CinemaScreenParticle = AddParticles(*room.FindDeep("Screen"), "ProjectorBeam");
    cinema.CurtainAnimation = room.FindDeep("Curtain")->Add<ClipPlayer>("Castle/Curtain");
    // The clips are told apart by their place in the list, which is why the curtain's sound
    // appears twice, at 3 and at 5. Keep the order when adding one.
    for (const char* sound : {"ProjectorStart", "ProjectorLoop", "ProjectorStop", "Curtain", "Switch", "Curtain"})
        cinema.ProjectorClips.push_back(AudioClip::Sound(sound));
    cinema.ScreenImage = room.FindDeep("Screen")->Add<SpriteRenderer>(Sprite::Load("Cinema/Images/0"), Vec2{8, 4.5f});
    // Starts without a clip.
    cinema.myAudioSource = room.Add<AudioSource>(AudioClip{}, kEarshot);
    cinema.myAnimator = room.Add<Animator>("Castle/Projector");
    const PillParts timer = AddTimer(room, "Icons/Clock", {0, 30});
    cinema.TimerStuff = timer.root;
    cinema.TxtTimer = timer.text;
}

// Returns false for a name that has no model, before anything is added to the object. The name is
// the part of the path after the family's prefix, such as TutorialBank.
bool BuildRoomModel(Object& room, std::string_view name) {
    const std::string model = "Castle/Rooms/" + std::string{name};
    if (!ModelExists(model)) return false;
    LoadModelInto(room, model);
    Object& pivot = room.AddChild("ConstructionPivot", {0, 0, -0.8f});
    // The right bound is added first and so is child 0, the order in which
    // Room::SetConstructionVisual reads them. They stand 7.1 to either side of the middle.
    pivot.AddChild("RightBound", {kInterior.x / 2, 0, 0});
    pivot.AddChild("LeftBound", {-kInterior.x / 2, 0, 0});

    if (name == "Main") room.FindDeep("HeroSpot")->Add<CharacterManager>();
    if (name == "Witch") AddWitch(room);
    if (name == "Chest") AddKeyMaker(room);
    if (name == "Clown") AddKeeper(room, "Jester").Owner().Add<JesterManager>();
    if (name == "Shop") AddKeeper(room, "Seller");
    if (name == "Cinema") AddCinema(room);
    // Only these four rooms can glow. The object is named outright because Room::SetRoomVisual
    // looks for it by that name.
    if (name == "Witch" || name == "Chest" || name == "Clown" || name == "Shop")
        AddParticles(room, "RoomHighlight", {0, 0, -1.5f}).Owner().name = "RoomHighlight";
    return true;
}

const Template roomBase{"Prefabs/Room/RoomBase", BuildRoomBase};
const Template door{"Prefabs/Room/Construction/Door", BuildDoor};
const TemplateFamily roomModels{"Prefabs/Room/Rooms/", BuildRoomModel};

}  // namespace

}  // namespace zorvers
