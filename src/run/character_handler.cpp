/*
 * Builds a hero's model and keeps it fit for the side-on view. AddHeroModel creates the child and
 * hands the component its model, hips, tablet and animator. From then on the late update turns the
 * drawn part and places the shadow, while root motion from the clips moves the parent for as long
 * as ActiveRootMotion has it switched on.
 */
#include "run/character_handler.h"

#include "core/data/enum_names.h"
#include "core/layers.h"
#include "platform/physics/physics.h"
#include "platform/render/blob_shadow.h"
#include "platform/render/model.h"

namespace zorvers {
namespace {

/// A face in full profile reads poorly from the side-on camera.
constexpr float kTurnToCamera = 24;
constexpr float kShadowReach = 30;

}  // namespace

void CharacterHandler::OnCreate() { shadow = Owner().GetInChildren<BlobShadow>(); }

void CharacterHandler::ActiveRootMotion(bool active) { animator->applyRootMotion = enableRootMotion = active; }

void CharacterHandler::OnRootMotion(Vec3 delta) {
    const Ref<Object> parent = Owner().Parent();
    if (enableRootMotion && parent) parent->SetPosition(parent->Position() + kRight * delta.x);
}

std::vector<NamedOperation> CharacterHandler::Operations() {
    return {{"EnableTablet", [this](auto&) { EnableTablet(); }}, {"DisableTablet", [this](auto&) { DisableTablet(); }}};
}

void CharacterHandler::OnLateUpdate() {
    // Forward().x goes from -1 to 1, so a hero facing +x is turned by 24 degrees, one facing -x by
    // -24, and one facing +z not at all. Only the drawn child turns, so the root keeps its
    // heading.
    mainRendere->SetLocalEuler({0, kTurnToCamera * Owner().Forward().x, 0});
    // Off a land there is no ground to find, and the shadow stays at the feet.
    if (!Owner().GetInParent<Body>()) {
        shadow->drop = 0;
        return;
    }
    const float lift = 0.5f;
    // The ray starts half a unit above the feet, so that ground level with them is still hit; a
    // hit at 2.5 gives a drop of 2.
    const auto ground = Physics::Raycast({Owner().Position() + kUp * lift, -kUp}, kShadowReach, MaskOf(kGroundLayer));
    shadow->drop = ground ? ground->distance - lift : kShadowReach;
}

std::string HeroModelPath(Hero hero) {
    return "Heroes/" + std::string{NameOf(hero > Hero::None && hero < Hero::Count ? hero : Hero::Boy)};
}

CharacterHandler& AddHeroModel(Object& parent, Hero hero, std::string_view controller) {
    const BuildScope scope;
    Object& root = parent.AddChild("Character");
    auto& character = root.Add<CharacterHandler>();
    character.mainRendere = AddModel(root, HeroModelPath(hero));
    character.mainBip = root.FindDeep("Hips");
    character.tabletObj = AddModel(*root.FindDeep("Torso"), "Heroes/Parts:Tablet");
    character.tabletObj->name = "Tablet";
    character.tabletObj->SetLocalPosition({0, 0.32f, 0.68f});
    character.tabletObj->SetActive(false);
    character.animator = root.Add<Animator>(controller);
    return character;
}

}  // namespace zorvers
