/*
 * Builds the panel's objects on a canvas and stores them in the fields of a ViewDefenseUI.
 * BuildViewDefenseUI adds that component first, because the card and button builders fill its
 * fields and bind clicks to its methods. BuildLandCards and AddStake take no ViewDefenseUI, so
 * another view of a land can use them as well. No land data reaches this code: names, amounts and
 * prices are left to be set later.
 */
#include "core/ui/kit/kit.h"
#include "land/view_defense_ui.h"
#include "platform/audio/audio_source.h"

namespace zorvers {

namespace {

using namespace kit;

// The column and its cards share this width, and the positions inside the owner card are worked
// out for it.
constexpr float kCardWidth = 470;

void BuildCards(ViewDefenseUI& view, Object& canvas) {
    const LandCards cards = BuildLandCards(canvas);
    view.otherPlayerLeague = cards.league;
    view.otherPlayerLeagueName = cards.leagueName;
    view.otherPlayerName = cards.title;
    view.otherPlayerLevel = cards.level;
    view.LandRate = Amount(cards.facts, "Icons/Dead", Flexible(54)).text;
    view.LandTime = Amount(cards.facts, "Icons/Clock", Flexible(54)).text;
    AddStake(cards.stakes, "Icons/Cup", view.MaxCup, view.MaxCupIcon);
    AddStake(cards.stakes, "Icons/Gold", view.BonusGold, view.BonusGoldIcon);
    AddStake(cards.stakes, "Icons/Elixir", view.TxtElixir, view.ElixirIcon);

    // Joins the column after the two cards of BuildLandCards. It is made here and not there, so a
    // view that only calls BuildLandCards has no such card.
    view.LoseCupHolder = Panel(cards.column, "Lose", Surface::Dark, Sized(kCardWidth, 72));
    MirrorWhenReadFromRight(*view.LoseCupHolder);
    Label(*view.LoseCupHolder, "view_lose", AlongLeft(270, 24, 12), kCaption.Left().Colored(Rgb(0xff9a90)));
    view.LoseCup =
        Amount(*view.LoseCupHolder, "Icons/Cup", At(anchor::kRight, {-12, 0}, {150, 50}), kNumber.Sized(32)).text;
}

void BuildButtons(ViewDefenseUI& view, Object& canvas, bool matchmaking) {
    const PriceButtonParts attack = PriceButton(canvas, "Attack Button", "attack", "Icons/Gold",
                                                At(anchor::kBottomRight, {-kMargin, kMargin}, {340, 156}));
    attack.button.onClick.Bind(view, &ViewDefenseUI::OnAttackButton);
    view.AttackButton = attack.button.Owner();
    view.attackButtonText = attack.label;
    view.attackButtonGold = attack.price;

    // Without matchmaking, NextButton and nextButtonGold stay unset, so code that uses them has to
    // check them first.
    if (matchmaking) {
        // The offset steps over the attack button, which is 340 wide, and one gap. A new width
        // there needs the same change here.
        const PriceButtonParts next =
            PriceButton(canvas, "Next Button", "next_land", "Icons/Gold",
                        At(anchor::kBottomRight, {-kMargin - 340 - kGap, kMargin}, {250, 136}), "gold");
        next.button.onClick.Bind(view, &ViewDefenseUI::OnNextDefenseButton);
        view.NextButton = next.button.Owner();
        view.nextButtonGold = next.price;
    }

    Button& back = IconButton(canvas, "Castle Button", "Icons/Castle",
                              At(anchor::kBottomLeft, {kMargin, kMargin}, {156, 146}), "blue", "castle");
    back.onClick.Bind(view, &ViewDefenseUI::OnBackToCastleButton);
    view.BackToCastleButton = back.Owner();

    // Placed beside the castle button in the same way: 156 is that button's width.
    Button& report = IconButton(canvas, "Report Button", "Icons/Warning",
                                At(anchor::kBottomLeft, {kMargin + 156 + kGap, kMargin}, {136, 126}), "red", "report");
    report.onClick.Bind(view, &ViewDefenseUI::OnReportButton);
    view.ReportButton = report.Owner();
}

}  // namespace

LandCards BuildLandCards(Object& canvas) {
    // The height fits three cards and two gaps of 12: 190 + 12 + 124 + 12 + 72 = 410. The last
    // card is for the caller to add.
    Object& column = Column(canvas, "Cards", At(anchor::kTopLeft, {kMargin, -kMargin}, {kCardWidth, 410}), 12);
    column.Get<LineLayout>()->alignment = anchor::kTop;
    Object& owner = Panel(column, "Owner", Surface::Dark, Sized(kCardWidth, 190));
    MirrorWhenReadFromRight(owner);
    // Made before the return because the level label becomes its child. It starts at 470 - 12 - 84
    // = 374, just right of the title, which ends at 136 + 236 = 372.
    Image& badge = Picture(owner, "Icons/XP", At(anchor::kTopRight, {-12, -18}, {84, 84}));
    Object& win = Panel(column, "Win", Surface::Dark, Sized(kCardWidth, 124));
    Label(win, "view_win", AlongTop(44, 8, 20), kCaption.Colored(kGreen));
    // The order must follow the fields of LandCards. Title, league name and level have the same
    // type, so swapping them would still compile.
    return {column,
            Picture(owner, {}, At(anchor::kTopLeft, {14, -10}, {112, 112})),
            Label(owner, {}, At(anchor::kTopLeft, {136, -14}, {236, 58}), kHeading.Left()),
            Label(owner, {}, At(anchor::kTopLeft, {136, -72}, {236, 42}), kCaption.Left().Colored(kGold)),
            Label(badge.Owner(), {}, Fill(14), kNumber),
            Row(owner, "Facts", AlongBottom(54, 14, 16)),
            Row(win, "Amounts", AlongBottom(54, 14, 12), 4)};
}

void AddStake(Object& row, std::string_view sprite, Ref<LocalizeText>& text, Ref<Image>& icon) {
    const AmountParts amount = Amount(row, sprite, Flexible(50), kNumber.Sized(32));
    text = amount.text;
    icon = amount.icon;
}

ViewDefenseUI& BuildViewDefenseUI(Object& canvas, bool matchmaking) {
    auto& view = canvas.Add<ViewDefenseUI>();
    canvas.Add<AudioSource>(AudioClip::Sound("TimeWarning"));
    BuildCards(view, canvas);
    BuildButtons(view, canvas, matchmaking);
    view.Timer = Label(canvas, {}, At(anchor::kTop, {0, -kMargin}, {360, 96}), kTitle.Sized(72));
    return view;
}

}  // namespace zorvers
