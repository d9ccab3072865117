/*
 * Builds the HUD screen and wires its counters to the `UIManager` on it, then builds a second
 * screen for gains that fly across. The counters all go under one overlay group, which therefore
 * has to exist before they are added. The vignette and the hint stay outside that group, so fading
 * the overlay leaves them as they are.
 */
#include "castle/castle_layout.h"
#include "castle/collect_ui.h"
#include "castle/ui_manager.h"
#include "castle/visual_collect_resource.h"
#include "core/ui/kit/kit.h"
#include "platform/animation/clip_player.h"
#include "platform/scene/templates.h"

namespace zorvers {

namespace {

using namespace kit;

const Vec2 kCounterSize{270, 56};

// The counter gets a canvas group of its own, so it can be faded apart from the rest of the
// overlay. A button that is off does not dim it.
Button& MakeCounter(Object& object) {
    object.Add<CanvasGroup>();
    Button& button = MakeButton(object);
    button.dimsWhenOff = false;
    return button;
}

// A counter whose tap shows a hint: `hint` is stored with the binding and handed to `ShowHint`.
// The pivot goes to the middle, so that scaling the counter leaves its centre in place.
PillParts HintedCounter(UIManager& hud, Name name, Name sprite, const std::string& hint, const Place& place,
                        Color fill = kGold) {
    const PillParts pill = Pill(hud.OverlayCanvas->Owner(), name, sprite, place.PivotCentered(), fill);
    MakeCounter(pill.root).onClick.Bind(hud, &UIManager::ShowHint, hint);
    return pill;
}

void AddProgressCounters(UIManager& hud) {
    Object& overlay = hud.OverlayCanvas->Owner();
    const LevelPillParts xp =
        LevelPill(overlay, "XP Holder", At(anchor::kTopLeft, {62, -44}, {310, 56}).PivotCentered());
    MakeCounter(xp.root).onClick.Bind(hud, &UIManager::OnXpButtonClicked);
    hud.XP = xp.root;
    hud.txtXP = xp.text;
    hud.txtLevel = xp.level;
    hud.sliderXP = xp.slider;

    // This pill is made without a sprite, because its icon serves as `leagueIcon` and changes with
    // the league. The cup is added as a separate picture.
    const PillParts cups =
        Pill(overlay, "Cup Holder", {}, At(anchor::kTopLeft, {62, -134}, {310, 60}).PivotCentered(), Rgb(0xff9d3a));
    hud.CupRoadButton = MakeCounter(cups.root);
    hud.CupRoadButton->onClick.Bind(hud, &UIManager::OnCupButtonClicked);
    // The text runs between the cup, which is centred on 88 and ends at 111, and the reward tile,
    // which reaches 46 in from the right edge.
    Put(cups.text.Owner(), Fill({112, 56, 0, 0}));
    Picture(cups.root, "Icons/Cup", Around(anchor::kLeft, {88, 0}, {46, 46}));
    Object& next = Panel(cups.root, "Reward", Surface::Tile, Around(anchor::kRight, {-6, 0}, {80, 84}));
    hud.Cup = cups.root;
    hud.txtCups = cups.text;
    hud.sliderCups = cups.slider;
    hud.leagueIcon = cups.icon;
    hud.cupRewardBG = next.Get<Image>();
    hud.reward = Picture(next, {}, Fill({10, 10, 8, 16}));

    const PillParts keys =
        HintedCounter(hud, "Key Holder", "Icons/Kelid", "kelid", At(anchor::kTopLeft, {62, -226}, {230, 52}));
    // Keys are counted one by one, so the slider moves in whole steps.
    keys.slider.wholeNumbers = true;
    hud.Key = keys.root;
    hud.txtKey = keys.text;
    hud.sliderKey = keys.slider;
}

void AddResourceCounters(UIManager& hud) {
    // The rows start at -44, -132 and -220. With a height of 56, that leaves 32 between two
    // counters.
    const auto row = [](float index) { return At(anchor::kTopRight, {-kMargin, -44 - 88 * index}, kCounterSize); };
    const PillParts gold = HintedCounter(hud, "Gold Holder", "Icons/Gold", "gold", row(0));
    const PillParts gem = HintedCounter(hud, "Gem Holder", "Icons/Gem", "gem", row(1));
    const PillParts elixir = HintedCounter(hud, "Elixir Holder", "Icons/Elixir", "elixir", row(2), kElixir);
    hud.Gold = gold.root;
    hud.txtGold = gold.text;
    hud.Gem = gem.root;
    hud.txtGem = gem.text;
    hud.Elixir = elixir.root;
    hud.txtElixir = elixir.text;
    // Of these three counters, only the elixir one hands over its slider as well.
    hud.sliderElixir = elixir.slider;
}

void AddHint(UIManager& hud) {
    // The catcher hangs on the HUD's root and takes taps beside the bubble too, so a tap anywhere
    // closes the hint.
    Button& catcher = TapArea(hud.Owner(), "HintBG");
    // Full-screen pages cover the HUD and ask for hints too.
    catcher.Owner().Add<Canvas>(kDialogOrder + 1);
    catcher.onClick.Bind(hud, &UIManager::HideHint);
    hud.HintBG = catcher.Owner();
    hud.HintBubble = Panel(catcher.Owner(), "HintBubble", Surface::Bubble, Sized(560, 190));
    hud.HintBubble->Add<CanvasGroup>();
    hud.Hint = Label(*hud.HintBubble, {}, Fill(26), kBody.Sized(32));
}

// `groupRoot` sits on the label's own root, so fading it fades the whole label.
void BuildCollectLabel(Object& object) {
    Put(object, Sized(700, 90));
    auto& label = object.Add<CollectUI>();
    label.groupRoot = object.Add<CanvasGroup>();
    label.ProductedAmount = Label(object, {}, Fill(), kTitle);
}

// Registered under its path, by which the label is instantiated.
const Template collectLabel{"Prefabs/UI/CollectLabel", BuildCollectLabel};

}  // namespace

void BuildHud() {
    Object& screen = Screen("HUD", kHudOrder);
    auto& hud = screen.Add<UIManager>();
    Object& behindButtons = Group(screen, "Vignette");
    // One below the scene's order, so the vignette lies under canvases of that order.
    behindButtons.Add<Canvas>(kSceneOrder - 1);
    Image& vignette = Picture(behindButtons, "Castle/Vignette", AlongTop(200));
    vignette.keepAspect = false;
    vignette.color = Rgb(0x1d2a6b);
    hud.VignetteImage = vignette;
    hud.Vignette = vignette.Owner().Add<ClipPlayer>("Castle/Vignette");
    hud.OverlayCanvas = Group(screen, "Overlay").Add<CanvasGroup>();
    AddProgressCounters(hud);
    AddResourceCounters(hud);
    AddHint(hud);

    // The gains have a screen with an order of its own, and it is also the root for the particles.
    Object& flying = Screen("Gains", kFlyingOrder);
    flying.Add<VisualCollectResource>().CanvasCollectableParticlesRoot = flying;
}

}  // namespace zorvers
