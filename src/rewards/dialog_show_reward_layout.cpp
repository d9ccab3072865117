/*
 * Builds the objects of the reward reveal and fills in the references that DialogShowReward works
 * with. The component is added first, then the backdrop, the card view and the model view, and
 * last the tap area that forwards each tap to OnClicked.
 */
#include "core/ui/kit/kit.h"
#include "platform/animation/animator.h"
#include "platform/particles/particle_system.h"
#include "platform/timeline/director.h"
#include "rewards/dialog_show_reward.h"
#include "rewards/rewards_layout.h"

namespace zorvers {

using namespace kit;

namespace {

// The nested "CardRarity1" system is the one PartcileColor reaches through the first child. Moving
// the aura to the front of the child list keeps it from covering the card.
ParticleSystem& AddCardAura(Object& card) {
    ParticleSystem& aura = AddUiEffect(card, "Aura", "CardAura");
    AddParticles(aura.Owner(), "CardRarity1");
    aura.Owner().MoveToFirst();
    return aura;
}

void BuildCardView(DialogShowReward& dialog, Object& view) {
    dialog.BuildCard(view, 30);
    // BuildCard must have run by now, since it makes the child looked up here.
    Object& card = *view.Find("Card");
    dialog.EpicCardParticle = AddCardAura(card);
    dialog.RareCardParticle = AddCardAura(card);
    AddUiEffect(card, "Flash", "CardFlash");
    AddTapHint(view);
    // The timeline sits on the view's root, so activating its owner shows the whole view.
    dialog.CardHolder = view.Add<Director>("Rewards/Card");
}

void BuildModelView(DialogShowReward& dialog, Object& view) {
    AddRays(Group(view, "Halo", Centered({0, 20}, {})), {}, 1100, kGold);
    // The fixed turn has an object of its own, because the rotation of ItemBase is reset for each
    // model and then animated.
    Object& stand = AddModelStand(view, "Stand", {0, 20}, 135).AddChild("Turn");
    // Brings both a hero and a trap round to face the player.
    stand.SetLocalEuler({0, 75, 0});
    dialog.ItemBase = stand.AddChild("ItemBase");
    dialog.itemBaseAnimator = dialog.ItemBase->Add<Animator>("Rewards/Turntable");

    Ribbon(Group(view, "Title", Centered({0, 440}, {})), "reward_unlocked", Sized(720, 130), "green");
    Object& caption = Group(view, "Caption", Centered({0, -360}, {1200, 170}));
    dialog.TxtRoadmapItemName = Label(caption, {}, AlongTop(110), kTitle.Sized(84));
    dialog.TxtRoadmapItemRarity = Label(caption, {}, AlongBottom(64), kHeading);
    AddUiEffect(view, "Flash", "CardFlash", {0, 20}, 80);
    AddUiEffect(view, "Party", "VictoryConfetti", {0, -200}, 80);
    AddTapHint(view);
    dialog.ItemHolder = view.Add<Director>("Rewards/Item");
}

}  // namespace

void BuildRewardReveal(Object& screen) {
    Object& root = Group(screen, "DialogShowReward");
    auto& dialog = root.Add<DialogShowReward>();
    dialog.BlackBG = Backdrop(root, 0);
    BuildCardView(dialog, Group(root, "CardHolder"));
    BuildModelView(dialog, Group(root, "ItemHolder"));
    TapArea(root, "Continue").onClick.Bind(dialog, &DialogShowReward::OnClicked);
}

}  // namespace zorvers
