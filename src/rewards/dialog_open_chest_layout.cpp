/*
 * Builds the objects of the chest opening and wires them to DialogOpenChest: the chest's stage,
 * the reward card, the grid for the summary and the buttons. BuildChestOpening is the entry, and
 * BuildChestStage does the stage for it. ChestAwardItem::Build stands apart: GainedRewards calls
 * it at run time, once for each reward it lists. The lists of particles are filled in the order by
 * which the dialog later indexes them.
 */
#include "core/ui/kit/kit.h"
#include "platform/animation/animator.h"
#include "platform/particles/particle_system.h"
#include "rewards/dialog_open_chest.h"
#include "rewards/rewards_layout.h"

namespace zorvers {

using namespace kit;

namespace {

const Vec2 kTileSize{156, 208};
constexpr float kCardY = 215;

/// The light that comes out of each chest, by ChestType.
constexpr std::uint32_t kChestLights[] = {0xffe45c, 0xcfe8ff, 0xffd23c, 0xe58bff, 0xffb38a, 0x8affc0,
                                          0xffc06a, 0xff8a9a, 0x7dfff0, 0xfff07a, 0xb6ff5c, 0x9ad8ff};

void BuildChestStage(DialogOpenChest& dialog, Object& root) {
    Object& stage = Group(root, "Stage", Centered({0, -400}, {0, 0}));
    Object& pool = Group(stage, "Pool", Sized(1000, 300));
    pool.Add<Image>(Sprite::Load("UI/Glow")).color = kPurple.WithAlpha(0.75f);
    // Nothing but the chest may be kept in here, as the dialog destroys all children of
    // ChestHolder when it resets and when it hides.
    dialog.ChestHolder = AddModelStand(stage, "ChestHolder", {}, 0.85f);
    dialog.ParticlesHolder = Group(stage, "ParticlesHolder");
    // PlayParticle picks a light by the number of the chest type, so the order must match
    // ChestType, and a type without a light would make its lookup throw.
    for (const std::uint32_t light : kChestLights) {
        ParticleSystem& particles = AddUiEffect(*dialog.ParticlesHolder, "ChestLight", "ChestLight", {0, 150}, 100);
        particles.startColor = Rgb(light);
        dialog.ChestsParticles.emplace_back(particles);
    }
    dialog.CardJumpParticle = AddUiEffect(stage, "Jump", "CardJump", {0, 200});

    Object& left = Panel(stage, "Left", Surface::Tile, Centered({280, 60}, {96, 120}), kRed);
    dialog.CatagoryLeftCurrentText = Label(Group(left, "Before"), {}, Fill({6, 6, 6, 16}), kTitle);
    dialog.CatagoryLeftLastText = Label(Group(left, "After"), {}, Fill({6, 6, 6, 16}), kTitle);
    left.SetActive(false);
}

}  // namespace

ChestAwardItem& ChestAwardItem::Build(Object& parent) {
    Object& object = Group(parent, "Award", Sized(kTileSize));
    object.Add<CanvasGroup>();
    auto& tile = object.Add<ChestAwardItem>();
    const Sprite face = Sprite::Load("Rewards/CardFace");
    object.Add<Image>(face).color = kParchment;
    // All three pictures are components of the tile and the amount is its one child, which is what
    // lets the tutorial strip the amount alone.
    tile.cardType = object.Add<Image>(face);
    tile.imgCard = object.Add<Image>();
    tile.imgCard->keepAspect = true;
    tile.txtAmount = Label(object, {}, AlongBottom(48, 6, 12), kNumber);
    return tile;
}

void BuildChestOpening(Object& screen) {
    Object& root = Group(screen, "DialogOpenChest");
    auto& dialog = root.Add<DialogOpenChest>();
    dialog.BlackBG = Backdrop(root, 0);
    BuildChestStage(dialog, root);
    dialog.BuildCard(root, kCardY);

    Object& card = *root.Find("Card");
    // The effects count from 1 and the list from 0, so CardRarity1 lands at index 0, the place
    // CardParticle reads for an ItemRarity of 0.
    for (int rarity = 1; rarity <= 4; ++rarity)
        dialog.RarityParticles.emplace_back(AddUiEffect(card, "Rarity", fmt::format("CardRarity{}", rarity)));
    dialog.CardShowParticle = AddUiEffect(card, "Flash", "CardFlash");
    dialog.CardInfoParticle = AddUiEffect(root, "InfoSparks", "Collect", {240, kCardY - 100});
    // Eleven tiles of 156 with ten gaps of 12 take 1836 of the 1860 width, and a twelfth would not
    // fit. Two rows take 428 of the 480 height.
    dialog.AwardTransform = Grid(root, "Awards", Centered({0, -60}, {1860, 480}), kTileSize, 12);
    AddUiEffect(root, "Party", "Confetti", {0, 200});
    AddTapHint(root);
    dialog.castleOnly = Group(root, "CastleOnly");
    AddTapHint(*dialog.castleOnly).name = "CloseHint";

    TapArea(root, "NextReward").onClick.Bind(dialog, &DialogOpenChest::OnClickChangeReward);
    dialog.SkipAllButton =
        TextButton(root, "SkipAll", "reward_skip", At(anchor::kBottomRight, {-kMargin, kMargin}, kButtonSize), "blue");
    dialog.SkipAllButton->onClick.Bind(dialog, &DialogOpenChest::OnClickAllSkip);
    // Low enough that the tutorial's hand, which stands on it, leaves the words under the cards above readable.
    dialog.MainButton = TextButton(root, "MainButton", {}, Centered({0, -470}, {460, 120}));
    dialog.MainButton->onClick.Bind(dialog, &DialogOpenChest::OnCkickBackToCastle);
    // The button is built without words, because ShowMainButton chooses them when it appears.
    dialog.MainButtonText = LabelOf(*dialog.MainButton);
    dialog.myAnimator = root.Add<Animator>("Rewards/ChestOpening");
}

}  // namespace zorvers
