/*
 * Builds the replay's screen and binds its buttons to the component. Two groups share one canvas:
 * the running panel with the health bar, cards, countdown and controls, and the end panel with the
 * verdict, cups and buttons. The builders also store the labels and images that ReplayModeUI
 * writes to later, so whatever is dropped from the layout must be dropped from the component's
 * code too.
 */
#include "core/ui/kit/kit.h"
#include "land/editor/ui_manager_defense.h"
#include "platform/ui/canvas.h"
#include "run/health_bar.h"
#include "run/replay/replay_mode_ui.h"

namespace zorvers {

namespace {

using namespace kit;

const Vec2 kCardSize{470, 124}, kControlSize{136, 128};

// The texts and the league picture start empty, and PlayerCard::Fill sets them once the players
// are known. The texts begin at 124, clear of the league picture, which is 100 wide and starts at
// 12.
ReplayModeUI::PlayerCard BuildCard(Object& parent, Name name, Name roleSprite, const Place& place) {
    Object& card = Panel(parent, name, Surface::Dark, place);
    Image& league = Picture(card, {}, At(anchor::kLeft, {12, 0}, {100, 100}));
    Image& badge = Picture(card, "Icons/XP", At(anchor::kRight, {-14, 0}, {78, 78}));
    Picture(card, roleSprite, Around(anchor::kTopLeft, {14, -10}, {60, 60}));
    MirrorWhenReadFromRight(card);
    // The designated fields have to keep the order in which PlayerCard declares them, or this does
    // not compile.
    return {.NameText = Label(card, {}, At(anchor::kTopLeft, {124, -12}, {246, 56}), kHeading.Sized(40).Left()),
            .LeagueNameText =
                Label(card, {}, At(anchor::kBottomLeft, {124, 14}, {246, 40}), kCaption.Colored(kGold).Left()),
            .LevelText = Label(badge.Owner(), {}, Fill(14), kNumber),
            .LeagueImage = league};
}

void BuildRunningPanel(ReplayModeUI& screen, Object& panel) {
    BuildHealthBar(panel, true);
    screen.Attacker =
        BuildCard(panel, "Attacker", "Icons/Attack", At(anchor::kTopLeft, {kMargin + 14, -190}, kCardSize));
    screen.Defender =
        BuildCard(panel, "Defender", "Icons/Shield", At(anchor::kTopRight, {-kMargin, -kMargin - 14}, kCardSize));
    screen.TimerText = Label(panel, {}, At(anchor::kTop, {0, -kMargin}, {360, 96}), kTitle.Sized(68));

    IconButton(panel, "ReplayBack", "Icons/Castle", At(anchor::kBottomLeft, {kMargin, kMargin}, kControlSize), "red",
               "castle")
        .onClick.Bind(screen, &ReplayModeUI::OnBackToCastleClicked);
    Button& speed =
        TextButton(panel, "ReplaySpeed", {}, At(anchor::kBottomRight, {-kMargin, kMargin}, kControlSize), "gold");
    speed.onClick.Bind(screen, &ReplayModeUI::OnReplayTimeScaler);
    screen.TimeScaleBtnText = LabelOf(speed);
    // Matches the starting timeScale of 1. The component writes this text only when the speed is
    // changed.
    screen.TimeScaleBtnText->SetText("1X");
    // Shifted left by one control's width, 136, and a gap, so that it stands beside the speed
    // button in the same corner.
    Button& pause = IconButton(panel, "ReplayPause", "Run/Pause",
                               At(anchor::kBottomRight, {-kMargin - kControlSize.x - kGap, kMargin}, kControlSize));
    pause.onClick.Bind(screen, &ReplayModeUI::OnReplayPause);
    // OnReplayPause swaps the sprite of this image, so the button needs a child of exactly this
    // name with an Image on it.
    screen.PauseImage = pause.Owner().Find("Icon")->Get<Image>();
    screen.PauseSprite = Sprite::Load("Run/Pause");
    screen.PlaySprite = Sprite::Load("Run/Play");
}

/// It keeps to the top and the bottom, since the victory at the bank plays between them.
void BuildEndPanel(ReplayModeUI& screen, Object& panel) {
    Object& banner = Panel(panel, "Verdict", Surface::Tile, At(anchor::kTop, {0, -kMargin}, {900, 130}));
    screen.BackgroundImage = banner.Get<Image>();
    screen.DefenseStateText = Label(banner, {}, Fill({30, 30, 14, 22}), kTitle.Sized(68));
    // Green goes with a defence that held and red with one whose bank was reached.
    screen.BackgroundImageVictoryColor = kGreen;
    screen.BackgroundImageDefeatColor = kRed;
    screen.DefenseStateTextVictoryColor = kWhite;
    screen.DefenseStateTextDefeatColor = kParchment;

    // Builds one player's corner of the end panel, with the cups above and the card below. Of the
    // height of 216 the plate takes the upper 80 and the card the lower 124, which leaves 12
    // between them. The label is handed out through the last parameter, as the return value is the
    // card.
    const auto side = [&](Name name, Name roleSprite, Vec2 corner, float x, Ref<LocalizeText>& cups) {
        Object& group = Group(panel, name, At(corner, {x, kMargin}, {kCardSize.x, 216}));
        Object& plate = Panel(group, "Cups", Surface::Dark, At(anchor::kTop, {}, {230, 80}));
        cups = Amount(plate, "Icons/Cup", Fill(8), kHeading).text;
        return BuildCard(group, "Card", roleSprite, AlongBottom(kCardSize.y));
    };
    screen.EndAttacker =
        side("EndAttacker", "Icons/Attack", anchor::kBottomLeft, kMargin + 14, screen.EndAttackerCupText);
    screen.EndDefender = side("EndDefender", "Icons/Shield", anchor::kBottomRight, -kMargin, screen.EndDefenderCupText);

    Object& buttons = Row(panel, "Buttons", At(anchor::kBottom, {0, kMargin + 8}, {760, kButtonSize.y}));
    TextButton(buttons, "ReplayAgain", "replay_again", Flexible(kButtonSize.y), "blue")
        .onClick.Bind(screen, &ReplayModeUI::OnAgainPlay);
    TextButton(buttons, "ReplayCastle", "castle", Flexible(kButtonSize.y))
        .onClick.Bind(screen, &ReplayModeUI::OnBackToCastleClicked);
}

}  // namespace

void BuildReplayScreen(Object& canvas) {
    // The component comes first, since both panel builders bind buttons to it and fill its fields.
    auto& screen = canvas.Add<ReplayModeUI>();
    screen.ReplayingCanvas = Group(canvas, "Replaying").Add<CanvasGroup>();
    BuildRunningPanel(screen, screen.ReplayingCanvas->Owner());
    screen.EndReplayCanvas = Group(canvas, "EndReplay").Add<CanvasGroup>();
    BuildEndPanel(screen, screen.EndReplayCanvas->Owner());
    // The verdict must neither show nor take clicks during the replay. EndReplayCanvasState turns
    // it on.
    UIManagerDefense::CanvasGroupModifier(*screen.EndReplayCanvas, false);
}

}  // namespace zorvers
