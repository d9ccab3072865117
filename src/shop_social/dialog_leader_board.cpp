/*
 * Fetches the two leaderboards when first needed, fills them with rows and handles taps on a row.
 * The league board is asked for when the dialog opens through LeaderBoardClicked, the overall one
 * when its tab is chosen. Both answers come in through Init, which marks the board as received so
 * that it is not asked for again. Init and HideConnectionIndicator turn the waiting mark off.
 */
#include "shop_social/dialog_leader_board.h"

#include "core/data/database.h"
#include "core/data/number_format.h"
#include "core/data/user_data.h"
#include "core/services/audio_manager.h"
#include "core/ui/dialog_message.h"
#include "core/ui/localize_text.h"
#include "core/ui/tween.h"
#include "net/service.h"
#include "platform/scene/templates.h"
#include "platform/ui/image.h"
#include "platform/ui/toggle.h"
#include "shop_social/list_rows.h"

namespace zorvers {

namespace {

const Color kGoldRank = Rgb(0xffc800), kSilverRank = Rgb(0xc8cdd2), kBronzeRank = Rgb(0xffaf6e);
const Color kOwnRow = Rgb(0x64a06e);

}  // namespace

void DialogLeaderBoard::HideConnectionIndicator() {
    if (instance) instance->ConnectingIndicator->SetActive(false);
}

void DialogLeaderBoard::LeaderBoardClicked() {
    Reset();
    ShowProcess();
    ShowBoards();
    if (!leagueBoardRecieved) Service::Instance->GetLeaderBoard(BoardType::League);
}

void DialogLeaderBoard::Show() {
    Reset();
    ShowProcess();
    ShowBoards();
}

void DialogLeaderBoard::OnUpdate() {
    if (BackPressed()) Hide();
}

void DialogLeaderBoard::Reset() {
    // Once the league board is in, opening the dialog again keeps the rows, the league name and
    // the mark as they are.
    if (leagueBoardRecieved) return;
    for (const Ref<Object>& content : BoardContent) content->DestroyChildren();
    MyLeague->SetTranslateText("league_" + std::to_string(Database::GetActiveLeague(UserData::GetPlayerCups())));
    ConnectingIndicator->SetActive(true);
}

void DialogLeaderBoard::ShowBoards() {
    for (std::size_t i = 0; i < BoardContent.size(); ++i)
        BoardContent[i]->Parent()->SetActive(toggleButtons[i]->IsOn());
}

void DialogLeaderBoard::TapSelected(bool) {
    // Both tabs report here, so the toggles themselves are read and the bool passed in is not
    // used.
    ShowBoards();
    if (toggleButtons[static_cast<int>(BoardType::Overall)]->IsOn() && !cupBoardRecieved) {
        Service::Instance->GetLeaderBoard(BoardType::Overall);
        ConnectingIndicator->SetActive(true);
    }
    AudioManager::PlaySoundSingle("Click");
}

void DialogLeaderBoard::Init(const std::vector<cupBoardClass>& rows, BoardType type) {
    Object& content = *BoardContent[static_cast<int>(type)];
    // Two requests may be answered twice; the board shows the last answer only once.
    content.DestroyChildren();
    for (int i = 0; i < std::ssize(rows); ++i) {
        const Ref<Object> row = AddListRow(rowTemplate, content, i, 1.1f, posY);
        row->Get<BoardItem>()->Init(rows[i], i + 1, type);
    }
    // An empty answer leaves a height of 20 and still counts as received.
    content.Ui().SetHeight(20 + posY * static_cast<float>(rows.size()));
    (type == BoardType::League ? leagueBoardRecieved : cupBoardRecieved) = true;
    ConnectingIndicator->SetActive(false);
}

void BoardItem::Init(const cupBoardClass& record, int rank, BoardType boardType) {
    Name->SetKeepValueText(record.name);
    Amount->SetTheText(GroupedNumber(record.cups));
    Level->SetTheText(std::to_string(record.level));
    League->sprite = Database::GetLeagueIcon(record.league);
    // A record without stats falls back to a default userStatsClass, so the two counts below can
    // be read.
    const userStatsClass stats = record.stats.value_or(userStatsClass{});
    Attacks->SetTheText(GroupedNumber(stats.sa));
    Defenses->SetTheText(GroupedNumber(stats.sd));
    Rank->SetTheText(GroupedNumber(rank));
    // The test keeps the index between 0 and 2: rank 2 takes silver, and from rank 4 on the badge
    // keeps the colour of the template.
    if (rank >= 1 && rank <= 3) RankBG->color = std::array{kGoldRank, kSilverRank, kBronzeRank}[rank - 1];
    userID = record.id;
    type = boardType;
    // Nothing sets the colour back, which works because the board clears its old rows and adds new
    // ones for each answer.
    if (record.id == UserData::GetUserID()) BG->color = kOwnRow;
}

void BoardItem::Clicked() {
    if (userID == UserData::GetUserID()) return DialogMessage::Show("own_land", "ok", "sorry");
    Service::Instance->ViewLeaderboardLand(userID);
    if (DialogLeaderBoard::instance) DialogLeaderBoard::instance->ConnectingIndicator->SetActive(true);
    AudioManager::PlaySoundSingle("Click");
}

}  // namespace zorvers
