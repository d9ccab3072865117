/*
 * Builds a physics figure out of a hero's model and removes it once it has dropped far below the
 * level. AddHeroRagdoll poses the bones first and then gives them bodies; ExplosionForce can push
 * those bodies afterwards, while OnUpdate follows the hips through MainBip.
 */
#include "run/player_ragdoll_manager.h"

#include "core/layers.h"
#include "platform/physics/collider.h"
#include "platform/physics/ragdoll.h"
#include "platform/render/blob_shadow.h"
#include "platform/render/model.h"
#include "run/character_handler.h"

namespace zorvers {
namespace {

constexpr float kLostBelow = -40;
constexpr float kLimbMass = 9;

// Two central limbs and four for each side make ten. Knees bend only from 0 to 110 about x and
// elbows only from -110 to 0, so the two fold in opposite directions.
std::vector<Limb> HeroLimbs() {
    const Joint::Limits neck{{-35, -30, -25}, {35, 30, 25}}, shoulder{{-120, -30, -80}, {70, 30, 80}};
    const Joint::Limits knee{{0, 0, 0}, {110, 0, 0}}, elbow{{-110, 0, 0}, {0, 0, 0}};
    std::vector<Limb> limbs{{"Hips", {0, 0.75f, 0}, 0.34f}, {"Head", {0, 1, 0}, 0.48f, neck}};
    for (const std::string side : {"L", "R"}) {
        limbs.push_back({"Leg" + side, {0, -0.38f, 0}, 0.15f});
        limbs.push_back({"Shin" + side, {0, -0.48f, 0}, 0.16f, knee});
        limbs.push_back({"Arm" + side, {0, -0.3f, 0}, 0.12f, shoulder});
        limbs.push_back({"Forearm" + side, {0, -0.42f, 0}, 0.13f, elbow});
    }
    return limbs;
}

}  // namespace

// Finds the bodies at the moment of the call, so it has an effect only after MakeRagdoll has added
// them.
void PlayerRagdollManager::ExplosionForce(float force, Vec3 position, float radius) {
    for (const Ref<Body>& body : Owner().GetAllInChildren<Body>()) body->AddExplosionForce(force, position, radius);
}

void PlayerRagdollManager::OnUpdate() {
    // The hips carry a body and move with the physics, so their height is the one to test.
    if (MainBip->Position().y < kLostBelow) Owner().Destroy();
}

PlayerRagdollManager& AddHeroRagdoll(Object& parent, Hero hero, Vec3 position, Quat rotation) {
    const BuildScope scope;
    Object& root = parent.AddChild("Ragdoll");
    root.SetPosition(position);
    root.SetRotation(rotation);
    Object& model = AddModel(root, HeroModelPath(hero));
    model.GetInChildren<BlobShadow>()->SetEnabled(false);
    // Has to follow AddModel, so that the model's objects are already in the tree that gets the
    // layer.
    root.SetLayerOfTree(kRagdollLayer);
    // Bent knees and a lean, or a weak push would leave it standing.
    for (const auto name : {"ShinL", "ShinR"}) model.FindDeep(name)->Rotate({20, 0, 0});
    auto& ragdoll = root.Add<PlayerRagdollManager>();
    ragdoll.MainBip = model.FindDeep("Hips");
    ragdoll.MainBip->Rotate({-12, 20, 0});
    MakeRagdoll(model, HeroLimbs(), kLimbMass);
    // Platforms are shallow, and it should come to rest on them.
    ragdoll.MainBip->Get<Body>()->lockZ = true;
    return ragdoll;
}

}  // namespace zorvers
