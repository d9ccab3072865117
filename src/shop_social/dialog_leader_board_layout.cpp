/*
 * Builds the leaderboard dialog, with two tabs, captions and two lists in the same place, and
 * describes the row that fills the lists. Rows are not made here: the dialog keeps the name of the
 * template and makes them when an answer comes. DialogLeaderBoard and each BoardItem get the
 * references they write to from these builders.
 */
#include "core/data/enums.h"
#include "core/ui/kit/kit.h"
#include "platform/scene/templates.h"
#include "shop_social/dialog_leader_board.h"
#include "shop_social/social_layout.h"

namespace zorvers {
namespace {

using namespace kit;

// The columns nearly fill this width: the defences end at 970 + 140 = 1110 and the cups begin at
// 1300 - 16 - 170 = 1114, so a wider column means moving its neighbours.
constexpr float kRowWidth = 1300;

void BuildBoardRow(Object& row) {
    Put(row, At(anchor::kTop, {}, {kRowWidth, 120}));
    row.Add<CanvasGroup>();
    Object& card = Panel(row, "Card", Surface::Paper, Fill());
    MirrorWhenReadFromRight(card);
    auto& item = row.Add<BoardItem>();
    item.BG = card.Get<Image>();
    // The button is on the whole row, so a tap anywhere on it reaches BoardItem::Clicked.
    MakeButton(row).onClick.Bind(item, &BoardItem::Clicked);

    Object& rank = Panel(card, "RankBG", Surface::Round, At(anchor::kLeft, {16, 0}, {96, 96}), kParchment);
    item.RankBG = rank.Get<Image>();
    item.Rank = Label(rank, {}, Fill(8), kHeading);
    item.League = Picture(card, {}, At(anchor::kLeft, {128, 0}, {92, 92}));
    item.Name = Label(card, {}, At(anchor::kLeft, {236, 0}, {430, 80}), kHeading.Sized(40).Colored(kInk).Left());
    item.Name->outline = 0;
    item.Level = Amount(card, "Icons/XP", At(anchor::kLeft, {680, 0}, {130, 70})).text;
    item.Attacks = Amount(card, "Icons/Attack", At(anchor::kLeft, {820, 0}, {140, 70})).text;
    item.Defenses = Amount(card, "Icons/Shield", At(anchor::kLeft, {970, 0}, {140, 70})).text;
    Object& cups = Panel(card, "Cups", Surface::Dark, At(anchor::kRight, {-16, 0}, {170, 76}));
    item.Amount = Amount(cups, "Icons/Cup", Fill(4)).text;
}

// The name has to match board.rowTemplate below, by which the dialog asks for its rows.
const Template boardRow{"Prefabs/LeaderBoard/Row", BuildBoardRow};

}  // namespace

void BuildLeaderBoard(Object& screen) {
    const DialogParts frame = Dialog(screen, "DialogLeaderBoard", "leaderboard", {1500, 920}, "blue");
    auto& board = frame.Add<DialogLeaderBoard>();
    frame.close.onClick.Bind(board, &DialogLeaderBoard::Hide);

    Object& tabs = Row(frame.body, "Tabs", AlongTop(96, 10), kGap);
    // No text here: Reset writes the player's league into the label.
    Toggle& league = Tab(tabs, "LeagueTab", {}, Sized(480, 92));
    board.MyLeague = LabelOf(league);
    Toggle& overall = Tab(tabs, "OverallTab", "board_overall", Sized(480, 92));
    board.toggleButtons[static_cast<int>(BoardType::League)] = league;
    board.toggleButtons[static_cast<int>(BoardType::Overall)] = overall;
    // Turned on before TapSelected is bound, as that call would reach for BoardContent, which is
    // filled further down.
    league.SetOn(true);
    for (const Ref<Toggle>& tab : board.toggleButtons) tab->onValueChanged.Bind(board, &DialogLeaderBoard::TapSelected);

    Object& heads = Group(frame.body, "Captions", AlongTop(70, 106, 24));
    MirrorWhenReadFromRight(heads);
    // Over the icons of the rows, which hang from the middle of the body; narrow, so that each caption breaks into
    // two lines over its own column rather than running on into the next.
    Label(heads, "board_attacks", Around(anchor::kLeft, {916, 0}, {140, 70}), kNote.Sized(26));
    Label(heads, "board_defenses", Around(anchor::kLeft, {1066, 0}, {140, 70}), kNote.Sized(26));
    for (const BoardType type : {BoardType::Overall, BoardType::League}) {
        // Both lists fill the same area; ShowBoards shows the one whose tab is on.
        const ListParts list = Scroller(frame.body, std::string{NameOf(type)} + " Board", Fill({0, 0, 178, 10}));
        board.BoardContent[static_cast<int>(type)] = list.content;
    }
    board.rowTemplate = "Prefabs/LeaderBoard/Row";
    board.ConnectingIndicator = social::WaitingMark(frame.panel.Owner());
}

}  // namespace zorvers
