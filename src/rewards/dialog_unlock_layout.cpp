/*
 * Builds the objects of the trap card and fills in the references of DialogUnlock. BuildTrapCard
 * makes the dialog frame and adds the component, then hands it to three helpers: one for the
 * counters along the top, one for the picture with the studio that films the trap, and one for the
 * facts and the upgrade button. The helpers bind the buttons too, but the trap's own values are
 * written later by DialogUnlock.
 */
#include "core/layers.h"
#include "core/ui/kit/kit.h"
#include "platform/render/camera.h"
#include "rewards/dialog_unlock.h"
#include "rewards/rewards_layout.h"

namespace zorvers {

using namespace kit;

namespace {

// The side of the square texture, slightly more than the 500 units of the picture that shows it.
constexpr int kPreviewPixels = 512;

void BuildCounters(DialogUnlock& dialog, Object& root) {
    // Hides the editor's own counters, which stay on beneath.
    Object& bar = Group(root, "TopBar", AlongTop(132));
    bar.Add<Image>().color = Rgb(0x46305e);
    // Read from the right, the level stands on the right and the counters on the left, as on the card room's bar.
    MirrorWhenReadFromRight(bar);
    const LevelPillParts xp = LevelPill(bar, "Xp", At(anchor::kTopLeft, {kMargin + 34, -kMargin - 16}, {320, 56}));
    dialog.Xp = xp.root;
    dialog.txtLevel = xp.level;
    dialog.txtMainXP = xp.text;
    // This button lies under `Xp`, where OnEnable looks for the buttons it must block during the
    // tutorial.
    MakeButton(xp.icon.Owner()).onClick.Bind(dialog, &DialogUnlock::OnLevelClick);

    // The name also picks the icon, so "Gold" loads "Icons/Gold". The plus button's object is
    // returned, which lets OnEnable hide it and leave the counter standing.
    const auto counter = [&](Name name, float x, Ref<Text>& text, void (DialogUnlock::*buyMore)()) -> Object& {
        const PillParts pill = Pill(bar, name, fmt::format("Icons/{}", name),
                                    At(anchor::kTopRight, {x - kMargin - 56, -kMargin - 16}, {230, 56}));
        text = pill.text;
        Button& plus = IconButton(pill.root, "Plus", "Icons/Plus", Around(anchor::kRight, {22, -2}, {64, 68}), "green");
        plus.onClick.Bind(dialog, buyMore);
        return plus.Owner();
    };
    // The pills are 230 wide, so an offset of 330 leaves 100 units between them for the plus
    // button that juts out.
    dialog.GoldPlus = counter("Gold", -330, dialog.CurrentGold, &DialogUnlock::OnGoldPlus);
    dialog.GemPlus = counter("Gem", 0, dialog.CurrentGem, &DialogUnlock::OnGemPlus);
}

void BuildShowcase(DialogUnlock& dialog, Object& body) {
    // Created on its own and not under the screen, so it has to be switched on and off along with
    // the card by OnEnable and OnDisable.
    dialog.studio = Object::Create("TrapStudio");
    dialog.studio->layer = kPreviewLayer;
    dialog.studio->SetPosition({0, -2000, 0});
    dialog.TrapModelHolder = dialog.studio->AddChild("TrapModelHolder");
    dialog.studioCamera = dialog.studio->AddChild("StudioCamera");
    Camera& camera = dialog.studioCamera->Add<Camera>();
    // GenerateLevelVisual puts the camera about 2.78 model sides away, where 28 degrees take in
    // about 1.39 sides, so a margin is left around the trap.
    camera.fieldOfView = 28;
    // Only the preview layer is filmed, and the clear background lets the card's rays show behind
    // the trap.
    camera.layers = MaskOf(kPreviewLayer);
    camera.background = kClear;
    camera.target = std::make_shared<Texture>(kPreviewPixels, kPreviewPixels);

    Object& card = Panel(body, "Showcase", Surface::Tile, AlongLeft(520, 6, 4));
    dialog.imgRarity = card.Get<Image>();
    AddRays(card, {0, 30}, 500, kWhite.WithAlpha(0.6f));
    dialog.modelRenderer = Picture(card, {}, Centered({0, 30}, {500, 500}));
    // The sprite shares the camera's texture, so whatever the camera draws appears on the card
    // without a copy. The target must therefore be set first.
    dialog.modelRenderer->sprite = Sprite{camera.target};
    dialog.txtRarity = Label(card, {}, AlongTop(64, 18, 20), kHeading);
    dialog.TxtTrapLevel = Label(card, {}, AlongBottom(64, 112, 20), kHeading);
    dialog.meter = CardMeter::Build(card, {12, -272}, {410, 64});
    // The meter's text also serves as a translated one, since it shows either a count such as
    // "7/10" or the "max_upgrade" caption.
    dialog.ItemCards = dialog.meter.text->Owner().Get<LocalizeText>();
}

// The arrow starts out transparent. OnUpdate colours it for damage and hit points only, so in the
// other rows it stays unseen.
ItemParameter ValueRow(Object& grid, Name icon, Name key) {
    const StatParts stat = StatRow(grid, icon, key, Sized(465, 76));
    Put(stat.label.Owner(), AlongLeft(170, 92, 4));
    Put(stat.value.Owner(), AlongRight(186, 18, 4));
    stat.label.fontSize = 30;
    // A value may carry its gain, as in "40 +15", and has to stay on one line.
    stat.label.wraps = stat.value.wraps = false;
    Image& mark = Picture(stat.root, "Rewards/Arrow", Around(anchor::kTopRight, {-6, -8}, {44, 44}));
    mark.color = kClear;
    return {stat.root, stat.value, mark};
}

void BuildFacts(DialogUnlock& dialog, Object& facts) {
    Object& tags = Row(facts, "Tags", AlongTop(64, 4));
    const auto tag = [&](Color color) -> LocalizeText& {
        return Label(Panel(tags, "Tag", Surface::Round, Sized(340, 60), color), {}, Fill({16, 16, 2, 2}), kCaption);
    };
    dialog.txtKind = tag(kRed);
    dialog.txtType = tag(kBlue);
    dialog.txtInfo = Label(facts, {}, AlongTop(150, 76, 14), kBody.Sized(34));

    // Six cells make three rows of two: 2 * 465 + 14 = 944 fits the column's 950, and 3 * 76 + 2 *
    // 14 = 256 fits the height of 260.
    Object& values = Grid(facts, "Values", AlongTop(260, 234), {465, 76}, 14);
    dialog.DamageParameter = ValueRow(values, "Icons/Attack", "card_damage");
    dialog.HitPointParameter = ValueRow(values, "Icons/Health", "card_hit_points");
    dialog.SpeedParameter = ValueRow(values, "Icons/Clock", "card_speed");
    dialog.RangeParameter = ValueRow(values, "Rewards/Range", "card_range");
    dialog.AttackTypeParameter = ValueRow(values, "Icons/Dead", "card_attack_type");
    dialog.BuildPrice = ValueRow(values, "Icons/Gold", "card_build_price").textValue;

    dialog.goUpgrade = Group(facts, "Upgrade", AlongBottom(150, 8));
    // The experience that an upgrade brings stands before its button in reading order.
    MirrorWhenReadFromRight(*dialog.goUpgrade);
    const PriceButtonParts upgrade =
        PriceButton(*dialog.goUpgrade, "UpgradeButton", "upgrade", "Icons/Gold", Sized(400, 144));
    upgrade.button.onClick.Bind(dialog, &DialogUnlock::OnButtonUpgrade);
    dialog.BtnUpgrade = upgrade.button;
    dialog.UpgradePrice = upgrade.price;
    const AmountParts xp = Amount(*dialog.goUpgrade, "Icons/XP", Centered({-335, 4}, {240, 70}), kHeading);
    dialog.XpGroup = xp.root;
    dialog.txtXP = xp.text;
}

}  // namespace

void BuildTrapCard(Object& screen) {
    const DialogParts frame = Dialog(screen, "DialogUnlock", {}, {1600, 830}, "blue");
    auto& dialog = frame.root.Add<DialogUnlock>();
    dialog.panel = frame.panel.Owner();
    // Lowered to make room for the counters along the top.
    dialog.panel->Ui().SetAnchoredPosition({0, -90});
    dialog.txtTrapName = frame.title;
    dialog.CloseBtn = frame.close.Owner();
    // The same way out as the Back key, so both return to the same screen.
    frame.close.onClick.Bind(dialog, &DialogUnlock::_Hide);
    // The card stands where reading starts and its facts after it.
    MirrorWhenReadFromRight(frame.body);
    // The counters hang on the root and not on the panel, so the opening animation, which scales
    // the panel, leaves them alone.
    BuildCounters(dialog, frame.root);
    BuildShowcase(dialog, frame.body);
    BuildFacts(dialog, Group(frame.body, "Facts", AlongRight(950)));
}

}  // namespace zorvers
