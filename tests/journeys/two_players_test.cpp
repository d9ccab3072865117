#include <gmock/gmock.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "core/data/database.h"
#include "core/ui/kit/kit.h"
#include "core/ui/localize_text.h"
#include "journeys/journey_play.h"
#include "land/defense_data.h"
#include "land/editor/ui_manager_defense.h"
#include "land/wall.h"
#include "platform/storage/preferences.h"
#include "platform/storage/protected_store.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "rewards/dialog_finish_attack.h"
#include "run/player_health_manager.h"
#include "run/replay/replay_player_controller.h"
#include "shop_social/global_chat.h"
#include "shop_social/message_item.h"
#include "shop_social/notifications.h"
#include "support/chat_peer.h"
#include "support/journey.h"
#include "support/test_database.h"

namespace zorvers {
namespace {

using namespace journey;
using testing::IsEmpty;

std::vector<Ref<NotificationItem>> Defenses() {
    std::vector<Ref<NotificationItem>> rows;
    for (const Ref<Object>& row : Notifications::instance->Contents[0]->Children())
        rows.push_back(row->Get<NotificationItem>());
    return rows;
}

/// The row of the defense that the builder won, where the raider fell short of the bank, or lost.
NotificationItem& DefenseRow(bool won) {
    for (const Ref<NotificationItem>& row : Defenses()) {
        const auto result = notificationResultClass::FromJson(row->Record().meta);
        if (result && (result->percent < 100) == won) return *row;
    }
    throw std::runtime_error{won ? "no won defense" : "no lost defense"};
}

void TapInRow(Playtest& game, NotificationItem& row, std::string_view button) {
    game.TapAt(Canvas::ScreenRect(*row.Owner().FindDeep(button)).Center());
}

void OpenLog(Playtest& game) {
    game.Tap("Notifications Button");
    game.Until("the defenses", [] { return !Defenses().empty(); });
    game.Wait(1);
}

void OpenChat(Playtest& game) {
    game.Wait(2);
    game.Tap("OverlayButtons/Chat Button");
    game.Until("the open chat", [] { return GlobalChat::instance->IsOpen(); });
    game.Wait(0.5f);
}

void Say(Playtest& game, const std::string& text) {
    game.Tap("InputMessage");
    game.Type(text);
    game.Tap("SendButton");
    game.Until("the sent message", [] { return !GlobalChat::instance->Frozen(); });
    game.Wait(0.5f);
}

/// A schema of its own in the PostgreSQL database that the tests were given, for the servers of one world.
class TestSchema {
public:
    explicit TestSchema(std::string database) : url(std::move(database)), name(fmt::format("journey_{}", getpid())) {
        Query(fmt::format("DROP SCHEMA IF EXISTS {0} CASCADE; CREATE SCHEMA {0}", name));
    }
    TestSchema(const TestSchema&) = delete;
    ~TestSchema() { Query("DROP SCHEMA " + name + " CASCADE"); }

    std::string Url() const {
        return fmt::format("{}{}options=-csearch_path%3D{}", url, url.find('?') == std::string::npos ? "?" : "&", name);
    }
    /// As the database has them, whatever any server keeps in memory.
    int Cups(int account) const {
        return std::stoi(Query(fmt::format("SELECT cups FROM {}.accounts WHERE id = {}", name, account)));
    }

private:
    std::string Query(const std::string& sql) const { return QueryTestDatabase(url, sql); }

    const std::string url, name;
};

/// From the battle log, takes revenge on the raider of the lost defense, and runs it to the bank.
void TakeRevenge(Playtest& game, const std::string& raider) {
    OpenLog(game);
    TapInRow(game, DefenseRow(false), "Revenge");
    game.Tap("ElixirToHealth/RevengeAttack");
    game.UntilScene("DefenseEditor");
    EXPECT_EQ(Attack::instance->SelectedLandToAttack->User.name, raider);
    RunAttack(game, 60, "RevengeView/Attack Button");
    EXPECT_TRUE(Is(PlayerSituation::End)) << "the revenge is lost";
    LeaveResult(game);
}

/// What one server announces reaches the other a moment after it commits, on the real clock.
void Eventually(const char* what, const std::function<bool()>& done) {
    for (auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20); !done();) {
        ASSERT_LT(std::chrono::steady_clock::now(), until) << what;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

bool ChatShows(const std::string& text) {
    return std::ranges::any_of(GlobalChat::instance->Messages(),
                               [&](const Ref<MessageItem>& row) { return row->TxtMessage->GetText() == text; });
}

// Two players on one server, taking turns on the device: A builds a land with a trap and proves it, B attacks it and
// dies, A finds the defense in the battle log, watches its replay and takes revenge, and the two talk in the chat.
TEST(TwoPlayersJourney, BuildAttackDieReplayRevengeAndChat) {
    Playtest game{{.profile = "builder", .veteran = true}};
    const std::string builder = UserData::GetPlayerName();

    // A: a ledge above the gate with a saw on it, saved and proved by a run.
    BuildAndProveASawLand(game);
    OpenOwnLand(game);
    ASSERT_TRUE(DefenseData::ValidatedLand());
    game.Run("tap BackToCastleButton\nwait 1");
    if (game.Sees("\"yes\"")) game.Tap("\"yes\"");
    game.UntilScene("Castle");

    // B: finds A's land, runs into it and gives up the run by its button.
    game.Restart("raider");
    const std::string raider = UserData::GetPlayerName();
    SearchFor(game, builder);
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    RunAttack(game, 2);
    // The button is grey for its first seconds.
    game.Wait(10);
    game.Tap("SurrenderButton");
    game.Tap("\"yes\"");
    game.Until("the death", [] { return Is(PlayerSituation::Dead); });
    // And tries again, this time to the bank.
    game.Until("the result", [] { return DialogFinishAttack::instance->RetryButton->Owner().ActiveInTree(); });
    game.Wait(1);
    game.Tap(DialogFinishAttack::instance->RetryButton->Owner().name);
    game.Until("the run", [] { return Is(PlayerSituation::Alive); });
    RunAttack(game, 60, "");
    ASSERT_TRUE(Is(PlayerSituation::End)) << "the second try is lost";
    LeaveResult(game);
    const std::string username = Preferences::GetString("Username"), password = ProtectedStore::Get("MDP");

    // A: the defense in the battle log, its replay, and the revenge.
    game.Restart("builder");
    game.Until("the new defenses", [] { return Notifications::instance->NewDefensesOnly(); });
    game.Wait(1);
    // The death, and the second try that reached the bank.
    ASSERT_THAT(Defenses(), testing::SizeIs(2));
    for (const Ref<NotificationItem>& row : Defenses()) EXPECT_EQ(row->OpponentName->GetText(), raider);
    game.Tap("Notifications/Close");
    game.Wait(1);
    OpenLog(game);
    TapInRow(game, DefenseRow(true), "Replay");
    game.UntilScene("DefenseEditor");
    EXPECT_EQ(Database::PlayerMode, PlayerMode::Replay);
    game.Until("the raider's puppet", [] { return static_cast<bool>(ReplayPlayerController::instance); });
    game.Until("\"victory_defense\"", 60);
    game.Tap("ReplayCastle");
    game.UntilScene("Castle");
    game.Wait(2);

    TakeRevenge(game, raider);

    // B comes online beside A, and they talk in the chat.
    ChatPeer raiderOnline{game.Server(), {username, password}};
    OpenChat(game);
    const std::string greeting = "Come back when you can jump, " + raider + ".";
    Say(game, greeting);
    EXPECT_THAT(raiderOnline.Heard(),
                testing::Contains(
                    testing::ResultOf([](const link::Params& heard) { return heard.String("message"); }, greeting)));
    const std::string answer = "You win this time, " + builder + "!";
    raiderOnline.Say("Message", answer);
    game.Until("the answer", [&] { return ChatShows(answer); });
    EXPECT_THAT(TextFaults(), IsEmpty());
}

// A revenge taken from the notice of the defenses lost while away: the notice, where it shows that defense again,
// shows the revenge as taken, as the battle log does.
TEST(TwoPlayersJourney, RevengeFromTheAwayNoticeShowsAsTaken) {
    Playtest game{{.profile = "builder", .veteran = true}};
    const std::string builder = UserData::GetPlayerName();
    BuildAndProveASawLand(game);
    game.UntilScene("Castle");

    game.Restart("raider");
    SearchFor(game, builder);
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    RunAttack(game, 60);
    LeaveResult(game);

    game.Restart("builder");
    game.Until("the new defenses", [] { return Notifications::instance->NewDefensesOnly(); });
    game.Wait(1);
    ASSERT_THAT(Defenses(), testing::SizeIs(1));
    EXPECT_EQ(Defenses().front()->RevengeButton->sprite, kit::ButtonSprite("red"));
    TapInRow(game, *Defenses().front(), "Revenge");
    game.Tap("ElixirToHealth/RevengeAttack");
    game.UntilScene("DefenseEditor");
    RunAttack(game, 60, "RevengeView/Attack Button");
    LeaveResult(game);
    // Back in the castle the notice stays closed, and the battle log shows that revenge as taken.
    game.Wait(3);
    EXPECT_FALSE(Notifications::instance->Owner().ActiveInTree()) << "the notice of the avenged defense came back";
    OpenLog(game);
    ASSERT_THAT(Defenses(), testing::SizeIs(1));
    EXPECT_EQ(Defenses().front()->Record().seen, 2);
    EXPECT_EQ(Defenses().front()->RevengeButton->sprite, kit::ButtonSprite("gray"));
    // The newest entry, the revenge, opens the attacks' tab.
    game.Tap("log_defenses");
    TapInRow(game, *Defenses().front(), "Revenge");
    game.Until("\"you_seen\"", 5);
}

}  // namespace
}  // namespace zorvers

namespace zorvers {
namespace {

using namespace journey;

// Two players on two servers of one world, each sent to a server by the route file in turn: A builds a land at the
// first; B, at the second, finds it, while a third player at the first finds it locked, and wins there; A finds the
// defense and takes revenge, which the second server, which kept B's account in memory, sees; the two talk across
// the servers, and a login of B's account at the first ends B's session at the second.
TEST(TwoPlayersJourney, OnTwoServersOfOneWorld) {
    const char* database = std::getenv("ZORVERS_TEST_DATABASE");
    if (!database || !*database) GTEST_SKIP() << "servers share a world only on PostgreSQL (ZORVERS_TEST_DATABASE)";
    const TestSchema schema(database);
    Playtest game{{.profile = "builder", .veteran = true, .database = schema.Url()}};
    server::Server& first = game.Server();
    server::Server& second = game.AddServer();
    // The first learns of the second at its next beat.
    first.CatchUp();
    const std::string builder = UserData::GetPlayerName();
    EXPECT_EQ(first.PlayersOnline(), 1);

    BuildAndProveASawLand(game);
    game.Restart("raider");
    EXPECT_EQ(second.PlayersOnline(), 1) << "the next client goes to the next server";
    EXPECT_EQ(first.PlayersOnline(), 0);
    const std::string raider = UserData::GetPlayerName();
    const int raiderId = UserData::GetUserID();
    SearchFor(game, builder);
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    const int land = Attack::instance->SelectedLandToAttack->User.id;
    {
        ChatPeer bystander{first};
        EXPECT_EQ(bystander.Ask("AttackAction", {{"action", "NextCandidateLand"}, {"candidate_user_id", land}})
                      .String("error"),
                  "invalid_status");
    }
    RunAttack(game);
    ASSERT_TRUE(Is(PlayerSituation::End)) << "the raid is lost";
    LeaveResult(game);
    const std::string username = Preferences::GetString("Username"), password = ProtectedStore::Get("MDP");
    const int raiderCups = schema.Cups(raiderId);

    game.Restart("builder");
    EXPECT_EQ(first.PlayersOnline(), 1);
    game.Until("the new defenses", [] { return Notifications::instance->NewDefensesOnly(); });
    game.Wait(1);
    ASSERT_THAT(Defenses(), testing::SizeIs(1));
    EXPECT_EQ(Defenses().front()->OpponentName->GetText(), raider);
    game.Tap("Notifications/Close");
    game.Wait(1);
    TakeRevenge(game, raider);
    ASSERT_LT(schema.Cups(raiderId), raiderCups) << "the revenge took cups";

    ChatPeer raiderOnline{second, {username, password}};
    EXPECT_EQ(raiderOnline.cups, schema.Cups(raiderId)) << "the second server's copy of the account is stale";
    const link::Params log = raiderOnline.Ask("Notifications", {{"action", "NotificationList"}});
    EXPECT_THAT(log.Array("PrivateList"), testing::Contains(testing::ResultOf(
                                              [](const link::Params& row) { return row.String("content"); }, builder)));

    OpenChat(game);
    const std::string greeting = "Your land is a ruin, " + raider + ".";
    Say(game, greeting);
    Eventually("the greeting at the second server", [&] {
        return std::ranges::any_of(raiderOnline.Heard(),
                                   [&](const link::Params& heard) { return heard.String("message") == greeting; });
    });
    const std::string answer = "Only for now, " + builder + "!";
    raiderOnline.Say("Message", answer);
    game.Until("the answer from the second server", [&] { return ChatShows(answer); });

    ChatPeer raiderElsewhere{first, {username, password}};
    Eventually("the end of the session at the second server", [&] { return raiderOnline.Lost(); });
    EXPECT_EQ(second.PlayersOnline(), 0);
    EXPECT_THAT(TextFaults(), IsEmpty());
}

}  // namespace
}  // namespace zorvers
