/*
 * Assembles the hero, his touch controls and the camera that follows him. The hero, the health
 * manager and the camera follower are left switched off, so that a run can be started later with
 * everything already connected. BuildHero has to come before AddFollowCamera, which takes its
 * target and its retry point from the controller's fields. BuildRunControls needs neither of them:
 * it links the touch area to the stick, and the stick to the input manager.
 */
#include "run/hero_layout.h"

#include "castle/collect_ui.h"
#include "core/ui/kit/kit.h"
#include "platform/audio/audio_source.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/physics.h"
#include "platform/scene/templates.h"
#include "run/camera_target_follow.h"
#include "run/input_drag_listener.h"
#include "run/input_manager.h"
#include "run/player_controller.h"
#include "run/player_health_manager.h"
#include "run/timer_system.h"
#include "run/virual_joystick.h"

namespace zorvers {
namespace {

using namespace kit;

// The centre at 1.42 less half the height of 2.85 puts the capsule's bottom at -0.005, so the
// object's origin is at the feet. The entry point uses the same capsule, which gives it the bounds
// of a hero standing there.
CapsuleCollider& AddHeroCapsule(Object& object) {
    return object.Add<CapsuleCollider>(kHeroRadius, kHeroHeight, Vec3{0, kHeroCenterY, 0});
}

void AddDust(PlayerController& hero) {
    Object& object = hero.Owner();
    // Local z is the way the hero faces. At kHeroRadius the dust appears on the front of the
    // capsule, where it meets a wall, while the running dust at -0.3 trails behind him.
    const Vec3 hands{0, 1.6f, kHeroRadius};
    hero.LandingParticle = AddParticles(object, "HeroLand");
    hero.RunningParticle = AddParticles(object, "Dust", {0, 0.25f, -0.3f});
    hero.GroundJumpParticle = AddParticles(object, "HeroJump");
    hero.WallSlidingParticle = AddParticles(object, "Dust", hands);
    hero.WallJumpParticle = AddParticles(object, "HeroJump", {0, 0.6f, kHeroRadius});
    hero.ChainJumpParticle = AddParticles(object, "HeroChainJump", hands);
}

void BuildTimer() {
    Object& label =
        Label(Screen("TimerCanvas"), {}, At(anchor::kTop, {0, -kMargin}, {360, 96}), kTitle.Sized(68)).Owner();
    label.name = "Timer";
    label.Add<AudioSource>(AudioClip::Sound("TimeWarning"));
    auto& timer = label.Add<TimerSystem>();
    timer.NormalColor = kWhite;
    timer.WarningColor = kRed;
}

VirualJoystick& BuildStick(Object& holder) {
    // The stick is told the same sizes that its pictures are drawn with, so change them here and
    // nowhere else. With these, the thumb's edge meets the base's edge when its centre is (240 -
    // 116) / 2 = 62 out.
    const Vec2 size{240}, thumbSize{116};
    Object& base = Picture(holder, "Run/StickBase", Centered({}, size)).Owner();
    base.name = "Joystick";
    auto& stick = base.Add<VirualJoystick>();
    stick.joystickSize = size;
    stick.thumbSize = thumbSize;
    stick.thumb = Picture(base, "Run/StickThumb", Centered({}, thumbSize)).Owner();
    stick.NormalColor = kGold;
    stick.TransparencyColor = kWhite.WithAlpha(0.55f);

    Object& arrows = Group(base, "Buttons", Sized(size));
    stick.ButtonsHolder = arrows.Add<CanvasGroup>();
    // One picture that points right serves for all four arrows, turned counter-clockwise: 90
    // points up, 180 left and 270 down.
    const auto arrow = [&](Vec2 offset, float angle) -> Image& {
        Image& image = Picture(arrows, "Run/StickArrow", Centered(offset, Vec2{64}));
        image.Owner().SetLocalEuler({0, 0, angle});
        return image;
    };
    stick.RightButtonImg = arrow({70, 0}, 0);
    stick.UpButtonImg = arrow({0, 52}, 90);
    stick.LeftButtonImg = arrow({-70, 0}, 180);
    stick.DownButtonImg = arrow({0, -52}, 270);
    return stick;
}

// Nothing is built at this line: the function fills an object that is handed to it when a label is
// wanted under this path.
const Template damageLabel{"Prefabs/UI/DamageLabel", [](Object& object) {
                               Put(object, Sized(240, 90));
                               auto& label = object.Add<CollectUI>();
                               label.groupRoot = object.Add<CanvasGroup>();
                               label.ProductedAmount = Label(object, {}, Fill(), kTitle);
                           }};

}  // namespace

PlayerController& BuildHero(Object& run) {
    const BuildScope scope;
    Physics::SetLayerMeetsOnly(kRagdollLayer, kSolidLayers);

    Object& object = run.AddChild("Player");
    // Switched off before the controller is added, so that its fields are all set by the time the
    // hero is activated.
    object.SetActive(false);
    object.tag = "Player";
    object.layer = kIdleHeroLayer;
    object.SetPosition(kHeroStart);
    // A quarter turn about y makes local z point along world x, the way from kHeroStart at -57.5
    // to kEntryPoint at -51.5.
    object.SetWorldEuler({0, 90, 0});
    auto& hero = object.Add<PlayerController>();
    hero.capsule = AddHeroCapsule(object);
    hero.body = object.Add<Body>();
    // The run stays in the plane of x and y: no collision may topple the hero or push him sideways
    // out of it.
    hero.body->lockRotation = hero.body->lockZ = true;
    // At 0.5 + 0.1 = 0.6 in front of the centre, just outside the capsule.
    hero.wallCheckPoint = object.AddChild("WallCheckPoint", {0, kHeroCenterY, kHeroRadius + 0.1f});
    AddDust(hero);

    Object& entry = Object::Create("PlayerEntryPoint");
    entry.SetPosition(kEntryPoint);
    // Only its bounds matter: the camera returns to them for a retry.
    AddHeroCapsule(entry).SetEnabled(false);
    hero.PlayerEntryPoint = entry;

    // This sits on the run's object, which stays active while the hero is not, so it has to be
    // disabled by itself.
    auto& health = run.Add<PlayerHealthManager>();
    health.SetEnabled(false);
    health.DamagedParticle = AddParticles(object, "HitStars", {0, 1.4f, 0});
    health.PlayerRespawnParticle = AddParticles(entry, "HeroRespawn");
    // An earlier scene may have been left between a retry and its entrance.
    PlayerController::retry = false;
    return hero;
}

Object& BuildRunControls() {
    const BuildScope scope;
    BuildTimer();
    // Under the HUD, whose buttons must win a touch.
    Object& canvas = Screen("JoystickCanvas", kSceneOrder - 1);
    // Covers the left half of the screen at full height; InputManager reads its taps and flicks on
    // the right half. The clear image gives the touch something to hit without being seen.
    Object& area = Group(canvas, "JoystickArea", {{0, 0}, {0.5f, 1}, Vec2{0.5f}, {}, {}});
    area.Add<Image>().color = kClear;
    // The lower left quarter of the screen, with the stick in its middle. The touch area is
    // larger, so a finger need not land on the stick itself.
    Object& holder = Group(canvas, "JoystickHolder", {{0, 0}, Vec2{0.5f}, Vec2{0.5f}, {}, {}});
    VirualJoystick& stick = BuildStick(holder);
    area.Add<InputDragListener>().Listener = stick;

    auto& input = Object::Create("InputManager").Add<InputManager>();
    input.virualJoystick = stick;
    input.joystickHolder = holder;
    return canvas;
}

CameraTargetFollow& AddFollowCamera(Object& camera, const PlayerController& hero) {
    const BuildScope scope;
    auto& follow = camera.Add<CameraTargetFollow>();
    follow.SetEnabled(false);
    follow.target = hero.capsule;
    // This is the entry point's disabled capsule. PlayerEntryPoint must be set by now, as it is
    // read without a check.
    follow.OnRetryTarget = hero.PlayerEntryPoint->Get<Collider>();
    return follow;
}

}  // namespace zorvers
