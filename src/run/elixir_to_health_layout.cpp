/*
 * Builds the dialog where elixir is exchanged for health and attacks are started, and wires it to
 * one ElixirToHealth component. BuildElixirToHealth makes the frame and adds the component first,
 * because the four section builders store their widgets in its fields and bind its methods to
 * their buttons. The sections all hang from the same body and do not depend on one another.
 * Amounts and prices are left blank here: just the places that show them are made.
 */
#include "core/ui/kit/kit.h"
#include "platform/animation/animator.h"
#include "platform/ui/canvas.h"
#include "run/elixir_to_health.h"

namespace zorvers {

namespace {

using namespace kit;

const Vec2 kColumnSize{400, 420}, kVesselSize{240, 280};

Object& BuildColumn(Object& body, Name name, Vec2 corner, Name captionKey, Color glow) {
    Object& column = Panel(body, name, Surface::Inset, At(corner, {0, -6}, kColumnSize));
    // The glow's offset of -190 nearly matches the vessel's -194, and it is added before the
    // vessel, so the light lies behind it.
    Picture(column, "UI/Glow", Around(anchor::kTop, {0, -190}, {380, 320})).color = glow.WithAlpha(0.55f);
    Label(column, captionKey, AlongTop(48, 8, 16));
    return column;
}

// Shared by both columns, so that the two gauges stand at the same height and width.
Place BarPlace() { return At(anchor::kBottom, {18, 22}, {310, 56}); }

void BuildElixir(ElixirToHealth& dialog, Object& body) {
    Object& column = BuildColumn(body, "ElixirHolder", anchor::kTopLeft, "health_your_elixir", kElixir);
    Picture(column, "Run/ElixirBarrel", Around(anchor::kTop, {0, -194}, kVesselSize));
    const PillParts bar = Pill(column, "Elixir", "Icons/Elixir", BarPlace().PivotCentered(), kElixir);
    bar.text.Owner().name = "Elixir";
    // The run's gauges keep their direction in every language, as the hero's health bar does.
    KeepLeftToRight(bar.root);
    dialog.Elixir = bar.root;
    dialog.sliderElixir = bar.slider;
    dialog.txtElixir = bar.text;
}

void BuildHealth(ElixirToHealth& dialog, Object& body) {
    Object& column = BuildColumn(body, "HealthHolder", anchor::kTopRight, "health_of_hero", kRed);
    dialog.HealthHolder = column;
    Object& bottle = Picture(column, "Run/BottleBack", Around(anchor::kTop, {0, -194}, kVesselSize)).Owner();
    // The slider spans only the belly, which the liquid fills.
    Object& belly = Group(bottle, "Belly", Fill({0, 0, 74, 12}));
    // The slider resizes this masked level, not the liquid itself. The belly is 280 - 74 - 12 =
    // 194 high, so at half health the level is 97 high and crops the picture instead of squashing
    // it. The liquid keeps the full vessel size, and its offset of -12 cancels the belly's bottom
    // inset of 12, which keeps it in line with the glass. The front is added afterwards, to lie
    // over the liquid.
    Object& level = Group(belly, "Level");
    level.Add<Mask>();
    Picture(level, "Run/BottleLiquid", At(anchor::kBottom, {0, -12}, kVesselSize));
    Picture(bottle, "Run/BottleFront", Fill());
    dialog.bottleSlider = belly.Add<Slider>();
    dialog.bottleSlider->vertical = true;
    dialog.bottleSlider->fill = level;

    const PillParts bar = Pill(column, "HealthBar", "Icons/Health", BarPlace(), kRed);
    bar.text.Owner().name = "Health";
    KeepLeftToRight(bar.root);
    dialog.HealthIconTransform = bar.icon.Owner();
    dialog.sliderHealth = bar.slider;
    dialog.txtHealth = bar.text;
}

void BuildExchange(ElixirToHealth& dialog, Object& body) {
    Button& rate = BlankButton(body, "ExchangeRate", At(anchor::kTop, {0, -14}, {170, 76}), "purple");
    rate.onClick.Bind(dialog, &ElixirToHealth::OnClickShowInfo);
    MirrorWhenReadFromRight(rate.Owner());
    Picture(rate.Owner(), "Icons/Info", At(anchor::kRight, {-14, 4}, {46, 46}));
    // The right inset of 62 keeps the number clear of the info icon, which takes 14 + 46 = 60 from
    // that edge.
    dialog.ElixirChangeCount = Label(rate.Owner(), {}, Fill({14, 62, 4, 14}), kNumber);

    // In the width of 380 the cost takes 150 on the left and the gain 160 on the right. The arrow,
    // 52 wide in the middle, runs from 164 to 216, between the cost's end at 150 and the gain's
    // start at 220.
    Object& trade = Group(body, "Trade", At(anchor::kTop, {0, -132}, {380, 64}));
    // From the elixir to the health, on the sides where their columns stand.
    MirrorWhenReadFromRight(trade);
    dialog.txtCost = Amount(trade, "Icons/Elixir", AlongLeft(150)).text;
    Picture(trade, "Icons/Next", Sized(52, 52));
    dialog.txtStep = Amount(trade, "Icons/Health", AlongRight(160)).text;

    Button& plus =
        IconButton(body, "PlusButton", "Icons/Plus", At(anchor::kTop, {0, -222}, {230, 170}), "gold", "health_refill");
    plus.onClick.Bind(dialog, &ElixirToHealth::OnClickExchangeHealth);
    dialog.PlusButton = plus;
    dialog.ExchangeButtonImg = plus.Owner().Get<Image>();
    // The same "gold" the button is created with, so putting this sprite back restores its first
    // look.
    dialog.ExchangeButtonNormalSprite = ButtonSprite("gold");
    dialog.ExchangeButtonDisableSprite = ButtonSprite("gray");

    Object& info = Panel(body, "InfoHolder", Surface::Bubble, Around(anchor::kTop, {0, -156}, {400, 120}));
    // The bubble reaches from 96 to 216 below the top and so covers the trade row at 132 to 196.
    // It must not catch the pointer meant for what lies beneath.
    info.Add<CanvasGroup>().blocksPointer = false;
    dialog.InfoText = Label(info, {}, Fill(16), kBody.Sized(32));
    dialog.InfoHolderAnimator = info.Add<Animator>("Run/ExchangeInfo");
}

void BuildAttackButtons(ElixirToHealth& dialog, Object& body) {
    // All four attack buttons get this one place and would cover each other, so whoever shows one
    // has to hide the rest. None is hidden here.
    const Place place = At(anchor::kBottom, {}, {420, 140}).PivotCentered();
    const auto attack = [&](Name name, void (ElixirToHealth::*action)()) -> Button& {
        Button& button = TextButton(body, name, "attack", place);
        button.onClick.Bind(dialog, action);
        return button;
    };
    // An online attack needs a key to be held, but only a chest that it wins takes one: the button names no price.
    dialog.OnlineAttackButtonGO = attack("OnlineAttack", &ElixirToHealth::OnClickOnlineAttack);
    dialog.OnlineAttackLabel = dialog.OnlineAttackButtonGO->Owner().GetInChildren<LocalizeText>();
    dialog.CodeAttackButtonGO = attack("CodeAttack", &ElixirToHealth::OnClickCodeAttack);
    dialog.SingleAttackButtonGO = attack("SingleAttack", &ElixirToHealth::OnClickSingleAttack);
    dialog.RevengeButtonGO = attack("RevengeAttack", &ElixirToHealth::OnClickRevenge);
    dialog.ConnectingIndicator = Label(body, "connecting", At(anchor::kBottomRight, {0, 36}, {380, 56})).Owner();
}

}  // namespace

void BuildElixirToHealth() {
    // One step above kDialogOrder, so this canvas sorts over one that uses the plain order.
    const DialogParts frame =
        Dialog(Screen("HealthCanvas", kDialogOrder + 1), "ElixirToHealth", "health_title", {1320, 740});
    auto& dialog = frame.Add<ElixirToHealth>();
    // Read from the right, the elixir that is spent comes first, on the right, and the health that it buys after it.
    MirrorWhenReadFromRight(frame.body);
    frame.close.onClick.Bind(dialog, &ElixirToHealth::Hide);
    BuildElixir(dialog, frame.body);
    BuildHealth(dialog, frame.body);
    BuildExchange(dialog, frame.body);
    BuildAttackButtons(dialog, frame.body);
}

}  // namespace zorvers
