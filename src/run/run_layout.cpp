/*
 * Assembles what a run on the land needs: the hero, the replay's puppet, the camera, the cinematic
 * bars, the bank's door, the elixir barrel and the screens. BuildRun is the way in; it creates the
 * manager first and then hands it the references to the parts as they are built. The templates
 * pair a prefab's name with the function that dresses such an object. Several parts start inactive
 * and wait for other code to switch them on.
 */
#include "core/layers.h"
#include "core/ui/kit/kit.h"
#include "land/defense_data.h"
#include "land/editor/ui_manager_defense.h"
#include "land/land_scene.h"
#include "platform/animation/animator.h"
#include "platform/animation/clip_player.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/physics.h"
#include "platform/render/model.h"
#include "platform/scene/templates.h"
#include "platform/ui/canvas.h"
#include "run/bank_arrival.h"
#include "run/camera_target_follow.h"
#include "run/character_handler.h"
#include "run/cinematic_bars.h"
#include "run/dead_body.h"
#include "run/hero_layout.h"
#include "run/land_elixir_barrel.h"
#include "run/path_reward.h"
#include "run/player_controller.h"
#include "run/player_manager.h"
#include "run/replay/ghost_player_controller.h"
#include "run/replay/replay_mode_ui.h"
#include "run/replay/replay_player_controller.h"
#include "run/run_pause.h"
#include "run/ui_in_game.h"

namespace zorvers {

namespace {

using namespace kit;

constexpr float kBarHeight = 118;

/// A canvas that stands in the world, 60 of its units to one of the world's.
Object& AddSign(Object& parent, Vec3 position) {
    Object& sign = Group(parent, "Canvas", Sized(300, 120));
    // The sign only shows text, so it must not catch clicks meant for what lies behind it.
    sign.Add<Canvas>(kSceneOrder, Canvas::Mode::World).takesPointer = false;
    sign.SetLocalPosition(position);
    // At this scale the canvas of 300 by 120 measures 5 by 2 in the world, as long as its parent
    // is not scaled.
    sign.SetLocalScale(1.f / 60);
    return sign;
}

void AddPickingBox(Object& object, const char* tag, Vec3 size) {
    object.tag = tag;
    object.layer = kItemsLayer;
    // The box is raised by half its height to stand on the object's origin: a height of 3.6 puts
    // its centre at 1.8. As a trigger it can be found without blocking the way.
    object.Add<BoxCollider>(size, kUp * size.y / 2.f).SetTrigger();
}

const Template pathReward{"Prefabs/UI/PathReward", [](Object& object) {
                              LoadModelInto(object, "Run/PathBarrel");
                              // ReplayPlayerController looks for this tag and then takes the
                              // PathReward component for granted, so the two belong together.
                              object.tag = "Reward";
                              object.Add<SphereCollider>(1.f).SetTrigger();
                              auto& reward = object.Add<PathReward>();
                              reward.Canvas = AddSign(object, {0, 1.45f, -0.6f});
                              reward.txtAmount = Label(*reward.Canvas, {}, Fill(), kHeading);
                          }};

// Looks like the reward at 0.8 of its size, but has no tag and no collider, so touching it
// collects nothing.
const Template pathMarker{"Prefabs/PathMarker", [](Object& object) {
                              LoadModelInto(object, "Run/PathBarrel");
                              object.SetLocalScale(0.8f);
                              AddParticles(object, "ElixirSplash", {}, true);
                          }};

// The same tombstone as the dead body below, without the picking box and the sign.
const Template deathMarker{"Prefabs/DeathMarker", [](Object& object) { LoadModelInto(object, "Run/Tombstone"); }};

const Template deadBody{"Prefabs/DeadBody", [](Object& object) {
                            LoadModelInto(object, "Run/Tombstone");
                            AddPickingBox(object, "DeadPlayer", {2.4f, 3.6f, 1});
                            auto& body = object.Add<DeadBody>();
                            // High enough that the gold clears the level badge of a trap beside the body.
                            Object& sign = AddSign(object, {0, 3.8f, -0.5f});
                            body.Name = Label(sign, {}, AlongTop(48), kNumber);
                            body.Collectable = Amount(sign, "Icons/Gold", AlongBottom(64), kHeading).text;
                        }};

const Template ghost{
    "Prefabs/Ghost", [](Object& object) {
        // The burst sits at the height of a hero's centre and not at the feet, where the object
        // has its origin.
        object.Add<GhostPlayerController>().DestroyParticle = AddParticles(object, "Poof", {0, kHeroCenterY, 0});
    }};

ReplayPlayerController& BuildPuppet(Object& run) {
    Object& object = run.AddChild("ReplayPlayer", kHeroStart);
    object.SetActive(false);
    // Shares the hero's tag, so whatever looks for that tag finds the puppet too.
    object.tag = "Player";
    object.SetWorldEuler({0, 90, 0});
    object.Add<CapsuleCollider>(kHeroRadius, kHeroHeight, Vec3{0, kHeroCenterY, 0});
    // The recorded frames place the puppet, so gravity and collisions must not push it. The body
    // and its capsule are there to set off the triggers of springs, traps and rewards.
    object.Add<Body>().kinematic = true;
    return object.Add<ReplayPlayerController>();
}

/// Under the HUD, whose health bar fades while the top bar lies over it.
Object& BuildCinematicBars() {
    Object& canvas = Screen("CinematicFrame", kSceneOrder - 1);
    canvas.Get<Canvas>()->takesPointer = false;
    Object& top = Group(canvas, "Top", AlongTop(kBarHeight));
    top.Add<Image>().color = kBlack;
    auto& cover = canvas.Add<CinematicBarsCover>();
    cover.topBar = top;
    // Has to equal the height the top bar is laid out with, which is why both take the same
    // constant.
    cover.barHeight = kBarHeight;
    Group(canvas, "Bottom", AlongBottom(kBarHeight)).Add<Image>().color = kBlack;
    canvas.Add<ClipPlayer>("Run/Frames");
    canvas.SetActive(false);
    return canvas;
}

Object& BuildSkipButton() {
    Button& button = TapArea(Screen("SkipCanvas", kHudOrder), "ReachingBankSkip");
    // The caller gets the tap area itself and not the screen around it, and the skipping component
    // sits on that same object.
    Object& object = button.Owner();
    Label(object, "run_skip_hint", At(anchor::kBottomRight, {-2 * kMargin, 32}, {700, 54}), kNumber.Right());
    button.onClick.Bind(object.Add<SkipReachingAnimation>(), &SkipReachingAnimation::OnClicked);
    return object;
}

Object& BuildWaitingIndicator(Object& hero) {
    Object& marker = AddModel(hero, "Run/WaitingIndicator");
    // Set 0.9 above the top of the head, and hung on the hero so that it moves along.
    marker.SetLocalPosition({0, kHeroHeight + 0.9f, 0});
    marker.SetActive(false);
    return marker;
}

LandElixirBarrel& BuildLandBarrel() {
    Object& object = Object::Create("LandElixirBarrel");
    object.SetActive(false);
    // Placed relative to the gate, 4.5 further along x and 5 above its floor, so it moves with the
    // gate's constants.
    object.SetPosition({kGateX + 4.5f, kGateFloorY + 5, -1.6f});
    LoadModelInto(object, "Run/LandBarrel");
    AddPickingBox(object, "LandElixirBarrel", {2.4f, 3, 2});
    auto& barrel = object.Add<LandElixirBarrel>();
    barrel.elixirCountTxt = Label(AddSign(object, {0, 1.1f, -1.4f}), {}, Fill(), kHeading);
    return barrel;
}

}  // namespace

// Nothing here depends on the player mode: the live hero, the puppet and the replay's screen are
// all built for each run, and it is left to the manager and the modes which of them is used.
void BuildRun(const LandScene& scene) {
    Object& run = Object::Create("PlayerManager");
    auto& manager = run.Add<PlayerManager>();
    run.Add<RunPause>();
    // The heroes share the controller, the door's animation and the number of victory clips, and
    // differ only in who speaks. The speaker comes from a cast of the hero's number, so
    // DialogSpeaker has to give these four the same values as Hero does.
    for (const Hero hero : {Hero::Boy, Hero::Girl, Hero::Goblin, Hero::Grandma})
        manager.CharactersDic[hero] = {kReplayController, "Run/BankDoor", kVictoryClipCount,
                                       static_cast<DialogSpeaker>(hero)};

    PlayerController& hero = BuildHero(run);
    manager.playerController = hero;
    manager.replayPlayerController = BuildPuppet(run);
    manager.WaitingIndicator = BuildWaitingIndicator(hero.Owner());
    manager.JoystickCanvas = BuildRunControls();
    manager.CinematicFrame = BuildCinematicBars();
    manager.ReachingBankSkip = BuildSkipButton();

    // The camera is built around the live hero, who therefore has to exist by now.
    manager.FollowerCamera = AddFollowCamera(scene.cameraHolder, hero);
    manager.cameraAnimator = scene.cameraHolder.Add<Animator>("Run/Camera");
    // The animator and the follow camera both work on the camera's holder, so the animator stays
    // off until it is wanted and the two don't compete.
    manager.cameraAnimator->SetEnabled(false);
    scene.bankDoor.Add<BankDoorController>();
    AddParticles(scene.bankDoor, "Confetti", {-3, 4, -1});
    manager.bankDoorAnim = scene.bankDoor.Add<Animator>("Run/BankDoor");

    scene.data.landElixirBarrel = BuildLandBarrel();
    BuildUIInGame();
    BuildReplayScreen(scene.hud.ReplayModeCanvas->Owner());
}

}  // namespace zorvers
