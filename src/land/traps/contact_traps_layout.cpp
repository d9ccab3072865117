/*
 * Turns bare models into working traps that act by touch. Each Fit function adds the triggers, the
 * trap's component, its clips, sound and effects, and the constants at the end pair it with an
 * item name. Triggers that must move with a part sit on that part's node, the others on the model
 * or on a child made for them.
 */
#include "land/item_templates.h"
#include "land/traps/bear_trap.h"
#include "land/traps/blade.h"
#include "land/traps/bomb.h"
#include "land/traps/door_trap.h"
#include "land/traps/rotaiting_blade.h"
#include "land/traps/tnt.h"
#include "land/traps/trap_fittings.h"
#include "land/traps/up_down_thorn.h"
#include "platform/particles/particle_system.h"

namespace zorvers {

namespace {

void FitThorns(Object& model, int) {
    auto& thorns = AddTrap<UpDownThorn>(model);
    // Off from the start, so the sting touches nothing until it is switched on.
    AddTriggerBox(model.AddChild("Sting"), "Enemy", {2.4f, 1}).SetEnabled(false);
    thorns.myAnimation = AddTrapClips(model, "UpDownThorn", true);
    thorns.audioSource = AddTrapSound(model, "SpikesUp");
    thorns.dustParticle = {"ThornDust"};
}

void FitBearTrap(Object& model, int) {
    AddTriggerBox(model, "BearTrap", {1.1f, 0.5f}, {0, -0.25f});
    // The bite is wider than the trigger that springs the trap, 1.9 against 1.1, and stays off
    // until it is needed.
    AddTriggerBox(model.AddChild("Bite"), "Enemy", {1.9f, 1.1f}).SetEnabled(false);
    auto& trap = model.Add<BearTrap>();
    // BearTrap gets a plain Enemy to refer to, which holds the damage and the broken state.
    trap.enemy = AddTrap<Enemy>(model);
    trap.myAnimationClip = AddTrapClips(model, "BearTrap", false);
    trap.audioSource = AddTrapSound(model, "Snap");
    trap.myParticle = {"Sparks"};
}

// Shared by the pendulum and the moving thorn, which differ only in their trigger, clips and
// sound.
void AddBlade(Object& model, std::string_view clips, std::string_view sound) {
    auto& blade = AddTrap<Blade>(model);
    blade.MyAnimation = AddTrapClips(model, clips, true);
    blade.MyAudioSource = AddTrapSound(model, sound);
    blade.MyAudioSource->volume = 0.6f;
    // Above zero, so that Blade::OnStart moves a broken blade to this point of its clip.
    blade.AnimationTime = 0.12f;
}

void FitPendulum(Object& model, int) {
    // Covers only the lower end of the arm: 0.7 high around -3.05, it spans -3.4 to -2.7.
    AddTriggerBox(NodeOf(model, "Arm"), "Enemy", {1.9f, 0.7f}, {0, -3.05f});
    AddBlade(model, "Pendulum", "BladeSwing");
}

void FitMovingThorn(Object& model, int) {
    AddTriggerBall(NodeOf(model, "Cart"), "Enemy", 0.6f);
    AddBlade(model, "MovingThorn", "Slice");
}

void FitRotatingBlade(Object& model, int) {
    AddTrap<Enemy>(model);
    AddTriggerBox(NodeOf(model, "Rotor"), "Enemy", {5.6f, 0.7f});
    auto& blade = model.Add<RotaitingBlade>();
    blade.myAnimation = AddTrapClips(model, "RotaitingBlade", true);
    blade.myAudioSource = AddTrapSound(model, "BladeSwing");
}

// T has to derive from Explosive, whose two effects are set here. The result is returned so that
// the caller can fit the rest.
template <class T>
T& AddExplosive(Object& node, std::string_view blast) {
    T& explosive = AddTrap<T>(node);
    explosive.ExplosionParticle = {blast, "Explosion"};
    explosive.BombReturnParticle = {"BombReturn"};
    return explosive;
}

void FitTnt(Object& model, int) {
    // All of its cells, so that it can plug a tunnel.
    AddTriggerBox(model, "Enemy", {2, 2});
    AddIdleClips(AddExplosive<Tnt>(model, "Explosion"), "Tnt");
}

void FitBalloon(Object& model, int) {
    // By this box a suction finds the balloon.
    AddTriggerBox(NodeOf(model, "Float"), {}, {2, 4});
    Object& load = NodeOf(model, "BallonTNT");
    AddTriggerBox(load, "Enemy", {1.4f, 3.5f}, {0, 1.1f});
    // The explosive goes on the load and not on the model, because Explosive hides the renderers
    // below its own node and switches the collider on it.
    AddIdleClips(AddExplosive<Tnt>(load, "BalloonBlast"), "BallonTNT");
}

void FitBomb(Object& model, int) {
    // On the model itself, where Enemy::OnCreate looks for the collider that a blast switches off.
    AddTriggerBall(model, "Bomb", 0.9f, {0, -0.15f});
    AddExplosive<Bomb>(model, "BombBlast").myAnimation = AddTrapClips(model, "Bomb", false);
    AddParticles(NodeOf(model, "Wick"), "SparkShower");
    AddTrapSound(model, "Fuse", true);
}

void FitDoor(Object& model, int) {
    AddTriggerBox(model, "DoorTrap", {2.4f, 3.4f}, {0, -0.3f});
    // Reaches further out than the trigger above, 2 to either side against 1.2.
    AddTriggerBox(model.AddChild("CloseTrigger"), "DoorTrapCloseTrigger", {4, 4});
    Object& barrier = model.AddChild("Barrier");
    barrier.layer = kBarrierLayer;
    barrier.Add<BoxCollider>(Vec3{0.8f, 4, 2});
    // No Enemy is added, as a door only holds the hero up and deals no damage.
    auto& door = model.Add<DoorTrap>();
    door.anim = AddTrapClips(model, "Door", false);
    door.audioSource = AddTrapSound(model, "TrapdoorOpen");
}

// The item name need not match the clips: "MovingThorn(OnPlatform)" plays those of "MovingThorn".
const ItemBehaviour thorns{"UpDownThorn", FitThorns}, bearTrap{"BearTrap", FitBearTrap};
const ItemBehaviour pendulum{"Pendulum", FitPendulum}, movingThorn{"MovingThorn(OnPlatform)", FitMovingThorn};
const ItemBehaviour rotatingBlade{"RotaitingBlade", FitRotatingBlade}, door{"Door", FitDoor};
const ItemBehaviour tnt{"Tnt", FitTnt}, balloon{"BallonTNT", FitBalloon}, bomb{"Bomb", FitBomb};

}  // namespace

}  // namespace zorvers
