/*
 * Drives the game through its screens to check the battle log, the news list and the leaderboard.
 * A battle log test wins a land with the journey's helpers, restarts as "player" and reads the
 * defense rows that result. The news tests skip the battle and hand made-up notices straight to
 * the dialog. Rows are read from the live content objects, so what is checked is what the dialog
 * holds after its waits. The dialogs are reached through their static instances, which is why the
 * tests first wait for a scene, a dialog or its rows before reading them.
 */
#include <gmock/gmock.h>

#include "core/services/loading.h"

#include "core/ui/dialog_message.h"
#include "core/ui/localize_text.h"
#include "net/service.h"
#include "platform/base/strings.h"
#include "platform/services/outside.h"
#include "platform/storage/preferences.h"
#include "platform/ui/canvas.h"
#include "run/attack_journey.h"
#include "shop_social/dialog_leader_board.h"
#include "shop_social/dialog_update_changes.h"
#include "shop_social/notifications.h"
#include "shop_social/shop_play.h"
#include "support/painted.h"

namespace zorvers {
namespace {

// Bundles the three values so that one comparison covers them all: a test keeps the tuple, lets
// the player act, and expects an equal tuple afterwards. A change in any one of them fails the
// check.
auto Purse() { return std::tuple{UserData::GetPlayerGold(), UserData::GetPlayerGem(), UserData::Key()}; }

// Gives one entry per direct child, in the children's order, so the size is the number of rows and
// index 0 is the first child. Deeper descendants are not visited.
template <class Item>
std::vector<Ref<Item>> RowsOf(const Object& content) {
    std::vector<Ref<Item>> rows;
    for (const Ref<Object>& row : content.Children()) rows.push_back(row->Get<Item>());
    return rows;
}

class BattleLog : public AttackJourney {
protected:
    // Reads the children again on each call, so callers see the rows of the present dialog, also
    // after a restart. The instance must exist by then.
    static std::vector<Ref<NotificationItem>> Defenses() {
        return RowsOf<NotificationItem>(*Notifications::instance->Contents[0]);
    }
    // Waits for a first row as well as for the dialog, so it suits only a test whose log holds at
    // least one defense.
    void OpenLog() {
        game.Tap("Notifications Button");
        game.Until("the defenses", [] { return !Defenses().empty(); });
        game.Wait(1);
    }
};

TEST_F(BattleLog, ADefenseIsShownOnReturnThenReplayedAndAvenged) {
    const std::string defender = Defenders(1)[0];
    const std::string attacker = UserData::GetPlayerName();
    Win(defender);

    game.Restart("player");
    game.Until("the new defenses", [] { return Notifications::instance->NewDefensesOnly(); });
    game.Wait(1);
    ASSERT_THAT(Defenses(), testing::SizeIs(1));
    EXPECT_EQ(Defenses()[0]->OpponentName->GetText(), attacker);
    EXPECT_THAT(Notifications::instance->TxtCups->GetText(), testing::StartsWith("-"));
    game.Tap("Notifications/Close");
    game.Wait(1);
    // Closing the announcement empties the list of new defenses, yet the log opened next still has
    // the row: having been announced does not remove a defense from the log.
    EXPECT_TRUE(UserData::GetNewDefenses().empty());

    OpenLog();
    ASSERT_THAT(Defenses(), testing::SizeIs(1));
    // The attacker reached the bank.
    EXPECT_EQ(
        std::ranges::count_if(Defenses()[0]->PercentStars, [](const Ref<Object>& star) { return star->Active(); }), 3);
    game.Tap("DefenseRow/Replay");
    game.UntilScene("DefenseEditor");
    EXPECT_EQ(Database::PlayerMode, PlayerMode::Replay);

    game.Restart("player");
    // Taken after the restart, so that nothing from the win or the replay enters the comparison.
    // Between here and the last line the player only enters the revenge and leaves it by
    // restarting, which must cost nothing.
    const auto purse = Purse();
    OpenLog();
    game.Tap("DefenseRow/Revenge");
    game.Tap("ElixirToHealth/RevengeAttack");
    game.UntilScene("DefenseEditor");
    EXPECT_EQ(Land().User.name, attacker);
    game.Restart("player");
    EXPECT_EQ(Purse(), purse);
}

// Left by a row's own button rather than by Close, the announcement still comes once a login, and the ages that it
// tells count on from the login.
TEST_F(BattleLog, TheNewDefensesAreAnnouncedOnceWithTheirAgesCountingOn) {
    Win(Defenders(1)[0]);
    game.Restart("player");
    game.Until("the new defenses", [] { return Notifications::instance->NewDefensesOnly(); });
    game.Wait(1);
    ASSERT_THAT(Defenses(), testing::SizeIs(1));
    // Kept as text, to be compared with the age shown after the time skip. The skip must be long
    // enough to change the wording, or the last expectation fails.
    const std::string age = Defenses()[0]->NotifTime->GetText();
    game.Tap("DefenseRow/Replay");
    game.UntilScene("DefenseEditor");
    game.SkipTime(180);
    Loading::LoadScene("Castle");
    game.UntilScene("Castle");
    game.Wait(3);
    EXPECT_FALSE(Notifications::instance->Owner().ActiveInTree()) << "announced again";

    // Opened by a direct call, since the castle no longer announces by itself. The row must still
    // be there, because the dialog was left by Replay and not by Close.
    Notifications::ShowNewDefenses();
    game.Wait(1);
    ASSERT_THAT(Defenses(), testing::SizeIs(1));
    EXPECT_NE(Defenses()[0]->NotifTime->GetText(), age);
}

TEST_F(BattleLog, AnUpdateTakesTheTurnOfTheNewDefensesWhichWaitInTheLog) {
    // Updated since the last visit.
    Preferences::Delete(Service::VersionKey());
    const std::string defender = Defenders(1)[0];
    const std::string attacker = UserData::GetPlayerName();
    Win(defender);

    game.Restart("player");
    // Used both ways: first awaited until the greeting is up, then expected to be false once its
    // rewards have been collected and tapped away.
    const auto greets = [] { return DialogUpdateChanges::instance->Owner().Active(); };
    game.Until("the greeting", greets);
    game.Wait(2);
    EXPECT_FALSE(Notifications::instance->Owner().Active()) << "two start-up dialogs at once";
    game.Tap("DialogUpdateChanges/Panel/Body/Collect");
    shop_play::TapRewardsAway(game);
    EXPECT_FALSE(greets());
    EXPECT_FALSE(Notifications::instance->Owner().Active()) << "one start-up dialog after the other";

    // The defense that was not announced must still be found here, so giving up its turn loses
    // nothing.
    OpenLog();
    ASSERT_THAT(Defenses(), testing::SizeIs(1));
    EXPECT_EQ(Defenses()[0]->OpponentName->GetText(), attacker);
}

TEST(News, OnlyAWebAddressIsOpenedAndATappedNoticeStaysSeen) {
    Playtest game{{.veteran = true}};
    game.Wait(2);
    game.Tap("Notifications Button");
    game.Wait(1);
    // Three notices, but only the "Public" and the "Private" one land in the third list, hence the
    // two rows expected below. The order matters: the first notice decides which tab is shown. The
    // first two differ in their address as well, one a web address and the other a script.
    const std::vector<notificationClass> notices{
        {71, 0, "Public", 0, "log_news", "no_messages", "https://example.com/news", 60},
        {72, 0, "Private", 0, "log_news", "loading", "javascript:alert(1)", 60},
        {73, 600, "Defense", 0, "Lose", "Grumble", "", 60},
    };
    Notifications::instance->Init(notices);
    game.Wait(1.5f);
    const auto news = RowsOf<NotificationItem>(*Notifications::instance->Contents[2]);
    ASSERT_THAT(news, testing::SizeIs(2));
    EXPECT_TRUE(game.Sees("log_news List")) << "the first notice chose the tab";

    game.Tap("\"no_messages\"");
    game.Tap("\"news_open\"");
    game.Tap("\"loading\"");
    game.Wait(1);
    // The refused address passes silently, without a message. The exact match on the next line
    // also rules out a second request for the good address.
    EXPECT_FALSE(DialogMessage::IsShow());
    EXPECT_THAT(Outside::Requests(OutsideService::Browser), testing::ElementsAre("https://example.com/news"));

    EXPECT_TRUE(news[0]->Seen());
    // Both rows were tapped, and the same notices now come in again. The rows are fetched anew, as
    // the check is about what this second Init shows: the public one is seen, the private one is
    // not.
    Notifications::instance->Init(notices);
    game.Wait(0.5f);
    const auto again = RowsOf<NotificationItem>(*Notifications::instance->Contents[2]);
    EXPECT_TRUE(again[0]->Seen()) << "a public notice remembers its tap";
    EXPECT_FALSE(again[1]->Seen()) << "a private one is as the server reports it";
}

// A land shared with the player names its code under the words that say what it is, written as everywhere else:
// "Land" and the number, which reads from the left in every language.
TEST(News, ASharedLandShowsItsCodeAsItIsWrittenEverywhere) {
    for (const Language language : {Language::English, Language::Local, Language::Arabic}) {
        SCOPED_TRACE(static_cast<int>(language));
        Playtest game{{.screenSize = {1024, 768}, .language = language, .veteran = true}};
        game.Wait(2);
        game.Tap("Notifications Button");
        game.Wait(1);
        Notifications::instance->Init({{74, 0, "Private", 0, "ShareCode", "4321", "", 60}});
        game.Wait(1.5f);
        const auto news = RowsOf<NotificationItem>(*Notifications::instance->Contents[2]);
        ASSERT_THAT(news, testing::SizeIs(1));
        // The text must split into exactly two parts, the words and then the code. The content
        // "4321" becomes "Land4321" on the second line, the same in all three languages.
        const std::vector<std::string> lines = Split(news[0]->Content->GetText(), '\n');
        ASSERT_THAT(lines, testing::SizeIs(2));
        EXPECT_EQ(lines[1], "Land4321");
        EXPECT_THAT(TextFaults(), testing::IsEmpty());
        // The laid size is multiplied by the canvas scale to get the size on the screen: 26 at a
        // scale of 0.5 gives 13 and just passes.
        EXPECT_GE(news[0]->Content->Laid().size * Canvas::ScreenScale(), 13);
    }
}

class LeaderBoard : public testing::Test {
protected:
    // The enum's value is the index into the boards, so the order of the two must agree.
    static std::vector<Ref<BoardItem>> Rows(BoardType type) {
        return RowsOf<BoardItem>(*DialogLeaderBoard::instance->BoardContent[static_cast<int>(type)]);
    }
    void Open() {
        game.Tap("Leaderboard Button");
        game.Until("the league's board", [] { return !Rows(BoardType::League).empty(); });
        game.Wait(2);
    }

    /// Turns the overall board's wheel until a tap would reach the row.
    void ScrollTo(const std::string& row, float notches) {
        // Emptiness is tested before the first sighting is read. After 30 turns the loop ends
        // without a failure of its own, so the tap that follows is what shows whether the row was
        // reached. The sign of the notches sets the direction: the test goes one way to the own
        // row and the other way back.
        for (int turns = 0; turns < 30 && (Look(row).empty() || !Look(row).front().obstacle.empty()); ++turns)
            game.Wheel("Overall Board", notches);
    }

    // As a member of the fixture, the game is made afresh for each test.
    Playtest game{{.veteran = true}};
};

TEST_F(LeaderBoard, BoardsComeOnceAndAListedPlayersLandOpens) {
    game.Wait(2);
    const auto purse = Purse();
    Open();
    const auto league = Rows(BoardType::League);
    ASSERT_THAT(league, testing::Not(testing::IsEmpty()));
    // Ranks count from 1 without gaps, so the row at index 0 must read "1".
    for (int i = 0; i < std::ssize(league); ++i) EXPECT_EQ(league[i]->Rank->GetText(), std::to_string(i + 1));

    game.Tap("DialogLeaderBoard/Close");
    game.Wait(1);
    Open();
    EXPECT_EQ(Rows(BoardType::League), league) << "the same rows, asked for once";

    game.Tap("OverallTab");
    game.Until("the overall board", [] { return !Rows(BoardType::Overall).empty(); });
    const auto overall = Rows(BoardType::Overall);
    game.Tap("LeagueTab");
    game.Tap("OverallTab");
    game.Wait(1);
    EXPECT_EQ(Rows(BoardType::Overall), overall);

    // Searches by user id, through the projection, and must succeed before the iterator is
    // dereferenced for the name to tap.
    const auto own = std::ranges::find(overall, UserData::GetUserID(), &BoardItem::userID);
    ASSERT_NE(own, overall.end());
    // Bots with more cups than the player may push the own row out of the board's view.
    const std::string ownName = fmt::format("\"{}\"", (*own)->Name->GetText());
    ScrollTo(ownName, -1);
    game.Tap(ownName);
    game.Until("\"own_land\"");
    game.Tap("\"ok\"");
    game.Wait(1);

    const auto other =
        std::ranges::find_if(overall, [](const Ref<BoardItem>& row) { return row->userID != UserData::GetUserID(); });
    const std::string name = (*other)->Name->GetText();
    ScrollTo(fmt::format("\"{}\"", name), 1);
    game.Tap(fmt::format("\"{}\"", name));
    game.UntilScene("DefenseEditor");
    EXPECT_EQ(Attack::instance->SelectedLandToAttack->User.name, name);
    // Such a land is only looked at.
    game.Tap("RevengeView/Attack Button");
    game.Until("\"leaderboard_attack\"");
    game.Tap("\"ok\"");
    game.Wait(2);
    // Accepting the message must not start the attack: the mode is still that of viewing, and the
    // player has not come alive.
    EXPECT_EQ(Database::PlayerMode, PlayerMode::RevengeView);
    EXPECT_NE(PlayerManager::CurrentSituation, PlayerSituation::Alive);

    game.Restart();
    EXPECT_EQ(Purse(), purse);
}

TEST_F(LeaderBoard, TwoRequestsBeforeTheReplyFillTheBoardOnce) {
    game.Wait(2);
    Open();
    // A single opening sets the measure. After the restart two clicks follow with no wait between
    // them, so the second comes before the first is answered. Were both replies to fill the board,
    // 10 rows would become 20. The fixed wait leaves time for a second reply, where waiting for
    // the first row would end too soon.
    const std::size_t count = Rows(BoardType::League).size();
    game.Restart();
    game.Wait(2);
    DialogLeaderBoard::instance->LeaderBoardClicked();
    DialogLeaderBoard::instance->LeaderBoardClicked();
    game.Wait(3);
    EXPECT_EQ(Rows(BoardType::League).size(), count);
}

class ArabicBattleLog : public AttackJourney, public testing::WithParamInterface<Vec2> {
protected:
    // GetParam is static in googletest, so it can be called here although the base that provides
    // it is constructed after AttackJourney.
    ArabicBattleLog() : AttackJourney({.screenSize = GetParam(), .language = Language::Arabic, .veteran = true}) {}
};

// The marks that Arabic sets under its letters, such as those of the seconds in a defense's age, stay clear of the
// border drawn along the foot of the row, and the letters stay clear of the stars and the percentage above them.
TEST_P(ArabicBattleLog, ADefensesAgeStandsClearOfTheRowsBorderAndStars) {
    Win(Defenders(1)[0]);
    game.Restart("player");
    game.Until("the new defenses", [] { return Notifications::instance->NewDefensesOnly(); });
    game.Wait(1);
    const Ref<NotificationItem> row = RowsOf<NotificationItem>(*Notifications::instance->Contents[0]).front();
    Object& age = row->NotifTime->Owner();
    // The seconds in Arabic carry two strokes under their last letter.
    ASSERT_THAT(row->NotifTime->GetText(), testing::HasSubstr("\u064D"));
    // Everything below is measured within this rectangle, so that the painted rows of the age, the
    // stars and the percentage can be compared. Its min.y is the foot of the card.
    const Rect card = Canvas::ScreenRect(*age.Parent());
    const Painted letters = Painted::By(age, card);
    ASSERT_FALSE(letters.rows.empty()) << "the age is not drawn";

    // Where the face of the card behind the age ends, its border begins.
    EXPECT_GE(letters.RoomAboveTheEdgeBelow(Canvas::ScreenRect(age).Center().y, card.min.y), 2)
        << "pixels between the marks and the border";

    // Two objects of different origin are checked alike: the holder is itself an object, while the
    // percentage is a text whose owner is taken. A gap of 2 pixels passes and 1 fails.
    for (Object* above : {&*row->StarsHolder, &row->Percent->Owner()})
        EXPECT_GE(Painted::RoomBetween(Painted::By(*above, card), letters), 2)
            << "pixels between the letters and " << above->name;
}

// Each shape names its test, as in "1280x720". Sizes should stay whole numbers, since googletest
// does not accept a dot in such a name.
INSTANTIATE_TEST_SUITE_P(Screens, ArabicBattleLog, testing::Values(Vec2{1280, 720}, Vec2{1600, 720}, Vec2{1024, 768}),
                         [](const auto& shape) { return fmt::format("{}x{}", shape.param.x, shape.param.y); });

}  // namespace
}  // namespace zorvers
