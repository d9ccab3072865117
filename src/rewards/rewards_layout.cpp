/*
 * Assembles the reward dialogs of the two scenes and supplies the decorations that their builders
 * share. Each scene function creates its screens and passes them to the builders, which add their
 * dialogs as children. The helpers return what they create, so that a caller can recolour it, fill
 * it or switch it on later.
 */
#include "rewards/rewards_layout.h"

#include "core/ui/idle_motion.h"
#include "core/ui/kit/kit.h"
#include "platform/particles/particle_system.h"

namespace zorvers {

using namespace kit;

void BuildCastleRewardDialogs() {
    Object& cards = Screen("CardDialogs", kDialogOrder);
    BuildTrapCard(cards);
    BuildCardLevelUp(cards);

    Object& rewards = Screen("RewardDialogs", kDialogOrder + 1);
    BuildChestCard(rewards);
    BuildKeyPrompt(rewards);
    BuildChestOpening(rewards);
    BuildRewardReveal(rewards);
    BuildGemPrompt(rewards);
}

void BuildDefenseRewardDialogs() {
    // One screen holds everything here, so the trap card lies on the higher order too, unlike in
    // the castle.
    Object& screen = Screen("RewardDialogs", kDialogOrder + 1);
    BuildTrapCard(screen);
    BuildCardLevelUp(screen);
    BuildAttackResult(screen);
    BuildChestOpening(screen);
    BuildGemPrompt(screen);
}

ParticleSystem& AddUiEffect(Object& parent, std::string_view name, std::string_view effect, Vec2 position,
                            float scale) {
    ParticleSystem& particles = AddParticles(parent, effect, Vec3{position, 0});
    particles.Owner().name = name;
    particles.Owner().SetLocalScale(scale);
    return particles;
}

Image& AddRays(Object& parent, Vec2 position, float size, Color color) {
    Image& rays = Picture(parent, "UI/Rays", Centered(position, Vec2{size}));
    rays.Owner().name = "Rays";
    rays.color = color;
    rays.Owner().Add<IdleMotion>(IdleMotion::Settings{.spin = 14, .pulse = 0.04f});
    // The caller may keep the image to recolour it, as the reward card does with its second frame.
    return rays;
}

Object& AddModelStand(Object& parent, std::string_view name, Vec2 position, float scale) {
    Object& stand = parent.AddChild(std::string{name}, Vec3{position, 0});
    stand.SetLocalEuler({-14, 0, 0});
    // Scale and tilt belong to the stand, so models added under it inherit both.
    stand.SetLocalScale(scale);
    return stand;
}

Object& AddTapHint(Object& parent) {
    Object& hint = Group(parent, "Hint", Around(anchor::kBottom, {0, 60}, {900, 60}));
    // The pulse is on the label, while callers switch the group around it, which starts hidden.
    Label(hint, "reward_tap", Fill(), kNumber.Colored(kParchment))
        .Owner()
        .Add<IdleMotion>(IdleMotion::Settings{.period = 1.4f, .pulse = 0.04f});
    hint.SetActive(false);
    return hint;
}

}  // namespace zorvers
