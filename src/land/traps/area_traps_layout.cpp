/*
 * Equips the models of the area traps with triggers, components, particles, sounds and clips. Each
 * Fit function receives a loaded model and hangs the parts on it or on its child nodes, handing
 * the trap component references to those it works with. The constants at the end tie each function
 * to an item name, and nothing else here refers to the functions. The bee is a template rather
 * than an item, because hives create it while the game runs.
 */
#include "land/item_templates.h"
#include "land/traps/bee.h"
#include "land/traps/beehive.h"
#include "land/traps/fiery.h"
#include "land/traps/flame_thrower.h"
#include "land/traps/poison.h"
#include "land/traps/suction.h"
#include "land/traps/tesla.h"
#include "land/traps/trap_fittings.h"
#include "platform/animation/animator.h"
#include "platform/particles/particle_system.h"
#include "platform/render/line_renderer.h"
#include "platform/render/model.h"
#include "platform/scene/templates.h"

namespace zorvers {

namespace {

void FitSaw(Object& model, int) {
    AddTriggerBall(model, "DamageArea", 0.95f, {0, -0.15f});
    const auto& saw = AddTrap<DamagableArea>(model);
    AddParticles(NodeOf(model, "Live"), "SawSparks", {0.95f, -0.45f, -0.2f}, true);
    AddIdleClips(saw, "Saw");
    AddIdleSound(saw, "SawLoop", 0.5f);
}

void FitFiery(Object& model, int) {
    AddTriggerBox(model, "DamageArea", {2.4f, 1.1f}, {0, 0.05f});
    auto& fire = AddTrap<Fiery>(model, PlayerDeathType::Fire);
    fire.MyParticle = AddParticles(model, "FirePatch");
    fire.MyAudioSource = AddTrapSound(model, "FireLoop", true);
    fire.MyAudioSource->volume = 0.5f;
    AddIdleClips(fire, "Fiery");
}

void FitPoison(Object& model, int) {
    AddTriggerBox(model, "DamageArea", {2.4f, 1.7f}, {0, -0.15f});
    auto& poison = AddTrap<Poison>(model);
    poison.ForceAmount = 1500;
    poison.MyParticle = AddParticles(model, "PoisonCloud", {0, 0.3f, 0});
    AddIdleClips(poison, "Poison");
    AddIdleSound(poison, "BubbleLoop", 0.5f);
}

// The thrower itself gets no trigger here. The harm comes from a child with its own DamagableArea,
// which is why the fire death type is set twice, and the thrower keeps a reference to that child.
void FitFlameThrower(Object& model, int) {
    auto& thrower = AddTrap<FlameThrower>(model, PlayerDeathType::Fire);
    Object& area = model.AddChild("DangerArea", {0, -0.45f, 0});
    // Centred 2 below the child and 4 high, the box hangs down from the child's own position,
    // where the flame starts.
    AddTriggerBox(area, "DamageArea", {1.1f, 4}, {0, -2});
    area.Add<DamagableArea>().playerDeathType = PlayerDeathType::Fire;
    thrower.DangerArea = area;
    thrower.MyParticle = AddParticles(area, "FlameJet");
    AddTrapClips(model, "FlameThrower", false);
    AddTrapSound(model, "FlameBurst");
}

void FitTesla(Object& model, int) {
    AddTriggerBall(model, "DamageArea", 3.5f, {0, 0.9f});
    auto& tesla = AddTrap<Tesla>(model, PlayerDeathType::Fire);
    tesla.MainHead = NodeOf(model, "Head");
    // Has to run before the arc is set up, which takes the first of these frames as its sprite.
    for (const char* frame : {"Traps/Arc1", "Traps/Arc2", "Traps/Arc3"})
        tesla.ElecticTextures.push_back(Sprite::Load(frame));
    tesla.ElectricitySparks = AddTrapSound(model, "ElectricitySparks").clip;
    tesla.DamageElectricity = AudioClip::Sound("DamageElectricity");
    auto& arc = model.Add<LineRenderer>();
    arc.sprite = tesla.ElecticTextures[0];
    arc.width = 0.9f;
    AddParticles(NodeOf(model, "Live"), "Electric", {0, 0.9f, 0}, true);
    AddIdleClips(tesla, "Tesla");
}

void FitBeehive(Object& model, int) {
    auto& hive = AddTrap<Beehive>(model);
    hive.ForceAmount = 1500;
    // The hive keeps this trigger because it switches it on and off itself, in ActiveZone and
    // InActiveZone.
    hive.ZoneCollider = AddTriggerBall(model, "Beehive", 3.2f, {0, -0.6f});
    // It stands in for the swarm on cards.
    NodeOf(model, "ShownBee").SetActive(false);
    // In front of the hive, where its bees can be seen.
    hive.MainBeehive = model.AddChild("Holes", {0, -0.4f, -1.2f});
    // Beehive gives each bee one of these at random, so there must be at least one, and several
    // bees may share a spot.
    for (const Vec3& spot : {Vec3{-1.7f, -0.6f, -0.4f}, Vec3{1.7f, -0.4f, -0.4f}, Vec3{0.2f, -1.9f, -0.4f}})
        hive.restingSpots.push_back(model.AddChild("RestingSpot", spot));
    // Beehive::OnCreate looks for the animator and the audio source on its owner, so both belong
    // on the model itself and not on a child.
    model.Add<Animator>("Traps/Beehive");
    AddTrapSound(model, "BeesAngry");
    AddIdleSound(hive, "BeeLoop", 0.35f);
}

// Populate fetches the Bee component from each new copy, so the template has to carry it.
void BuildBee(Object& bee) {
    LoadModelInto(bee, "Items/Projectiles:Bee");
    AddTrapClips(bee, "Bee", true);
    bee.Add<Bee>();
}

void FitSuction(Object& model, int) {
    // At the floor, because the hero is held there by the feet.
    Object& mouth = model.AddChild("SuckerPoint", {0, -0.47f, 0});
    // Centred 3 above the mouth and 6 high, the box stands on the floor and reaches upwards only.
    AddTriggerBox(mouth, {}, {1.4f, 6}, {0, 3});
    AddTrapSound(mouth, "WindLoop", true);
    mouth.Add<Suction>().SuctionWorkingParticle = AddParticles(mouth, "SuctionWind");
    AddTrapClips(model, "Suction", true);
}

const ItemBehaviour saw{"Saw", FitSaw}, fiery{"Fiery", FitFiery}, poison{"Poison", FitPoison};
const ItemBehaviour flameThrower{"FlameThrower", FitFlameThrower}, tesla{"Tesla", FitTesla};
const ItemBehaviour beehive{"Beehive", FitBeehive}, suction{"Suction", FitSuction};
// Beehive::Populate asks for this template by the same path, so the two strings must stay equal.
const Template bee{"Prefabs/Bee", BuildBee};

}  // namespace

}  // namespace zorvers
