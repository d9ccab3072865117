/*
 * Lays out the attack result as one sheet with a header, a middle area, a button row and a guide
 * offer at its side. The gains and the chest area share the middle, and the dialog swaps one for
 * the other. Many parts overlap or compete for room and rely on DialogFinishAttack::ClearSheet to
 * hide them first. The builders store each part in the dialog, which must therefore be added to
 * the root before they run.
 */
#include "core/ui/idle_motion.h"
#include "core/ui/kit/kit.h"
#include "platform/animation/clip_player.h"
#include "platform/particles/particle_system.h"
#include "rewards/dialog_finish_attack.h"
#include "rewards/rewards_layout.h"
#include "rules/formulas.h"

namespace zorvers {

using namespace kit;

namespace {

// Two of these side by side take 680 of the sheet's 840; three would need 1020, so no more than
// two should be shown together.
const Vec2 kResultButton{340, 124};
/// Between the stars and the buttons.
const Place kMiddle = Centered({0, -92}, {720, 380});

// Returns the player of the filled star, not of the socket. The dialog scales that star to 0 or 1,
// so the empty socket stays in sight while the star is hidden.
ClipPlayer& StarSlot(Object& parent, Vec2 position, float size, float tilt) {
    Object& socket = Picture(parent, "Icons/StarEmpty", Centered(position, Vec2{size})).Owner();
    socket.SetLocalEuler({0, 0, tilt});
    Object& star = Picture(socket, "Icons/Star", Fill()).Owner();
    star.name = "Star";
    // The sparks grow with the star: a size of 170 gives 51, one of 220 gives 66.
    AddUiEffect(star, "Sparks", "StarEarned", {}, size * 0.3f);
    return star.Add<ClipPlayer>("Rewards/Star", false);
}

void BuildHeader(DialogFinishAttack& dialog, Object& sheet) {
    Object& header = Panel(sheet, "Header", Surface::Frame, Fill());
    dialog.HeaderHolder = header;
    dialog.AttackStateTxt = Ribbon(header, {}, Around(anchor::kTop, {0, -10}, {720, 136}));
    Object& stars = Group(header, "Stars", Centered({0, 270}, {720, 260}));
    dialog.StarsHolder = stars;
    // Left to right, the order in which LightStars plays them. The middle star is larger and
    // higher, and the outer two tilt in opposite directions.
    dialog.Stars = {StarSlot(stars, {-205, -10}, 170, 12), StarSlot(stars, {0, 22}, 220, 0),
                    StarSlot(stars, {205, -10}, 170, -12)};
    dialog.SuccessRateTxt = Label(stars, {}, Centered({0, -122}, {240, 70}), kTitle.Sized(52));

    // Reaches from -250 to 350 and so overlaps the stars, which span 140 to 400. ClearSheet hides
    // the stars for a friendly attack, and only then is this shown.
    dialog.FriendlyTxtGO = Group(header, "Friendly", Centered({0, 50}, {680, 600}));
    AddRays(*dialog.FriendlyTxtGO, {0, 110}, 420, kGold);
    Picture(*dialog.FriendlyTxtGO, "Icons/Attack", Centered({0, 110}, {250, 250}));
    Label(*dialog.FriendlyTxtGO, "result_friendly", AlongBottom(190), kBody.Sized(40));
}

void BuildGains(DialogFinishAttack& dialog, Object& sheet) {
    Object& gains = Column(sheet, "Gains", kMiddle, 16);
    dialog.GainedResourcesHolder = gains;
    // Returns a LocalizeText because the gold and the cups may read as a translated "unspecified"
    // instead of a number.
    const auto row = [&](Name icon, Name key) -> LocalizeText& {
        const StatParts stat = StatRow(gains, icon, key, Sized(700, 100));
        stat.label.fontSize = 42;
        stat.value.fontSize = 48;
        return stat.value;
    };
    dialog.ElixirTxt = row("Icons/Elixir", "Elixir");
    dialog.GoldTxt = row("Icons/Gold", "Gold");
    dialog.CupTxt = row("Icons/Cup", "result_cups");
}

void BuildChestArea(DialogFinishAttack& dialog, Object& sheet) {
    Object& area = Group(sheet, "Chest", kMiddle);
    dialog.ChestHolder = area;

    Object& row = Panel(area, "ChestStars", Surface::Inset, Centered({0, 50}, {700, 230}));
    dialog.ChestStarsHolder = row;
    Label(row, "result_collect_stars", AlongTop(64, 14, 20));
    // The slots stand 106 apart from -280 on and are 104 wide. A fifth one is centred at 144 and
    // ends at 196, just short of the chest picture, whose edge is at 268 - 68 = 200. A sixth would
    // run into it.
    for (int i = 0; i < rules::kChestStarSlots; ++i)
        dialog.ChestStars.emplace_back(StarSlot(row, {-280.f + 106 * static_cast<float>(i), -36}, 104, 0));
    Picture(row, "Icons/Chest/Chest1", Centered({268, -34}, {136, 136}));
    // The stars are earned towards the chest in reading order, as on the castle's row.
    MirrorWhenReadFromRight(row);

    // Takes the place of the star row: MakeChest shrinks that one away while this one grows.
    Object& info = Panel(area, "ChestInfo", Surface::Tile, Sized(700, 360), kPurple);
    dialog.ChestInfoHolder = info;
    AddRays(info, {0, -10}, 340, kWhite.WithAlpha(0.8f));
    dialog.KeyBaseHolder = Group(info, "KeyBase", Centered({0, -118}, {420, 90}));
    dialog.KeyBaseHolder->Add<Image>(Sprite::Load("UI/Glow")).color = kInk.WithAlpha(0.7f);
    dialog.ChestModelHolder = AddModelStand(info, "ChestModel", {0, -118}, 0.62f);
    dialog.ChestNameTxt = Label(info, {}, AlongTop(64, 10, 30), kHeading);

    // Ends at 136, so it fits beside the key count, which starts at 175; a full row without a key
    // shows both.
    dialog.NoKeysHolder = Group(area, "NoKeys", Centered({-104, -128}, {480, 110}));
    Label(*dialog.NoKeysHolder, "result_no_keys", Fill(), kBody.Sized(32));
    const PillParts keys = Pill(area, "Keys", "Icons/Kelid", Centered({250, -128}, {150, 54}));
    dialog.KeysHolder = keys.root;
    dialog.KeysTxt = keys.text;

    // Lies across both the no-keys text and the key count. Finish hides it before it fills the
    // row, so they don't show together.
    dialog.LostConnectionHolder = Row(area, "Waiting", Centered({0, -128}, {700, 70}));
    // The picture turns inside a group of fixed size, so the row places the group and not the
    // spinning part.
    Picture(Group(*dialog.LostConnectionHolder, "Spinner", Sized(64, 64)), "Icons/Gear", Fill())
        .Owner()
        .Add<IdleMotion>(IdleMotion::Settings{.spin = -200});
    Label(*dialog.LostConnectionHolder, "result_waiting", Sized(480, 70));
}

void BuildButtons(DialogFinishAttack& dialog, Object& sheet) {
    Object& bar = Row(sheet, "Buttons", AlongBottom(kResultButton.y, 52));
    dialog.ButtonsHolder = bar;
    // Gives every button its CanvasGroup, which FadeIn and FadeOut use without a check.
    const auto add = [&](Name name, Name key, Name color, void (DialogFinishAttack::*action)()) -> Button& {
        Button& button = TextButton(bar, name, key, Sized(kResultButton), color);
        button.Owner().Add<CanvasGroup>();
        button.onClick.Bind(dialog, action);
        return button;
    };
    dialog.RetryButton = add("RetryButton", "retry", "blue", &DialogFinishAttack::OnClickRetry);
    dialog.CancleButton = add("CancleButton", "cancel", "red", &DialogFinishAttack::OnClickCancleButton);
    dialog.DoneButton = add("DoneButton", "continue", "green", &DialogFinishAttack::OnClickDone);
    dialog.OpenChestButton = add("OpenChestButton", "result_open", "gold", &DialogFinishAttack::OnClickOpenChest);
    dialog.BackButton = add("BackButton", "castle", "green", &DialogFinishAttack::OnClickBackToCastle);
    dialog.CancleButtonText = LabelOf(*dialog.CancleButton);

    // Kept as an object because the dialog moves it: up when there is no price, down when there is
    // one.
    dialog.retryCaption = LabelOf(*dialog.RetryButton).Owner();
    Put(*dialog.retryCaption, Sized(300, 70));
    // Centred at 30, over the caption's lowered place at -22.
    const AmountParts price = Amount(dialog.RetryButton->Owner(), "Icons/Gold", Centered({0, 30}, {300, 48}));
    dialog.RetryButtonTextRect = price.root;
    dialog.RetryButtonText = price.text;
}

void BuildGuideOffer(DialogFinishAttack& dialog, Object& sheet) {
    // The left edge is at 680 - 230 = 450 and the sheet ends at 420, so the offer stands 30
    // outside it.
    Object& guide = Panel(sheet, "Guide", Surface::Frame, Centered({680, -170}, {460, 620}));
    // Needed by OfferGuide, which fades the whole panel in.
    guide.Add<CanvasGroup>();
    dialog.GuideHolder = guide;
    Picture(guide, "Rewards/Ghost", Around(anchor::kTop, {0, -140}, {190, 190}))
        .Owner()
        .Add<IdleMotion>(IdleMotion::Settings{.sway = {6, 9}, .period = 2.2f});
    // The margins keep the text clear of the ghost above and the price button below.
    dialog.GuideText = Label(guide, {}, Fill({48, 48, 244, 184}), kBody.Sized(32));
    const PriceButtonParts buy = PriceButton(guide, "GhostButton", "result_guide", "Icons/Gem",
                                             At(anchor::kBottom, {0, 50}, {340, 130}), "purple");
    buy.button.onClick.Bind(dialog, &DialogFinishAttack::OnGuidedRetryClicked);
    dialog.GhostButtonGO = buy.button.Owner();
    dialog.GhostButtonReqText = buy.price;
}

}  // namespace

void BuildAttackResult(Object& screen) {
    Object& root = Group(screen, "DialogFinishAttack");
    auto& dialog = root.Add<DialogFinishAttack>();
    // On the root rather than the sheet, so it keeps its size while _Show scales the sheet up from
    // 0.6.
    Backdrop(root, 0.65f);
    Object& sheet = Group(root, "Sheet", Centered({0, -24}, {840, 960}));
    dialog.sheet = sheet;
    BuildHeader(dialog, sheet);
    BuildGains(dialog, sheet);
    BuildChestArea(dialog, sheet);
    BuildButtons(dialog, sheet);
    BuildGuideOffer(dialog, sheet);
    // Also outside the sheet, so the opening scale doesn't affect it; only ReachedBank plays it.
    dialog.confetti = AddUiEffect(root, "Confetti", "VictoryConfetti", {0, -200}, 80);
}

}  // namespace zorvers
