/*
 * Builds the level-up screen from kit parts and hands those the dialog changes later to the
 * DialogCardUpgrade component on the root. The card face gives the frame, the picture and the
 * level label, and two stat rows give the values. A tap area passes taps on to OnClicked.
 */
#include "core/ui/kit/kit.h"
#include "platform/animation/animator.h"
#include "platform/particles/particle_system.h"
#include "rewards/dialog_card_upgrade.h"
#include "rewards/rewards_layout.h"

namespace zorvers {

using namespace kit;

void BuildCardLevelUp(Object& screen) {
    Object& root = Group(screen, "DialogCardUpgrade");
    auto& dialog = root.Add<DialogCardUpgrade>();
    dialog.BackgroundImg = Backdrop(root, 0);
    AddRays(Group(root, "Halo", Centered({0, 140}, {})), {}, 1000, kGold);
    dialog.TxtItemName = Ribbon(Group(root, "Title", Centered({0, 440}, {})), {}, Sized(780, 130), "purple");

    const Vec2 cardSize{330, 440};
    Object& card = Group(root, "Card", Centered({0, 130}, cardSize));
    const CardFace face = CardFace::Build(card, cardSize);
    dialog.cardFrame = face.frame;
    dialog.CardFront = face.picture;
    dialog.TxtLevel = Label(face.root, {}, AlongBottom(80, 22, 24), kTitle.Sized(52));
    dialog.meter = CardMeter::Build(root, {0, -150}, {440, 64});
    // Centred on the same point as the meter, so the two overlap if both are shown.
    dialog.FullUpgradeText =
        Label(root, "card_fully_upgraded", Centered({0, -150}, {800, 70}), kHeading.Colored(kGold)).Owner();

    // The order sets the index into ParametersGO and Parameters: 0 is the damage, 1 the hit
    // points.
    const std::pair<Name, Name> rows[] = {{"Icons/Attack", "card_damage"}, {"Icons/Health", "card_hit_points"}};
    for (int i = 0; i < DialogCardUpgrade::kValues; ++i) {
        // The rows are centred at -266 and -374; 108 apart and 92 high, they leave a gap of 16.
        const StatParts stat = StatRow(root, rows[i].first, rows[i].second,
                                       Centered({0, -266 - 108.f * static_cast<float>(i)}, {760, 92}));
        Put(stat.value.Owner(), AlongRight(340, 24));
        stat.value.fontSize = kHeading.size;
        stat.value.wraps = false;
        stat.root.Add<CanvasGroup>();
        dialog.ParametersGO[i] = stat.root;
        dialog.Parameters[i] = stat.value;
    }
    dialog.ProgressParticle = AddUiEffect(root, "Draining", "CardCharge", {0, -150});
    dialog.CardUpgradedParticle = AddUiEffect(root, "Upgraded", "Confetti", {0, 200}, 70);
    AddUiEffect(root, "Flash", "CardFlash", {0, 130});
    AddTapHint(root);
    TapArea(root, "Continue").onClick.Bind(dialog, &DialogCardUpgrade::OnClicked);
    dialog.myAnimator = root.Add<Animator>("Rewards/CardLevelUp");
}

}  // namespace zorvers
