#include <fmt/format.h>

#include <regex>
#include <thread>

#include "server/player.h"
#include "server/raw_socket.h"
#include "server/tables.h"

namespace zorvers::server {
namespace {

using testing::Contains;
using testing::Not;
using Event = link::Event;

/// Two servers on one PostgreSQL database, which is one world. Without a database to share there is nothing to see.
class SharedWorld : public ServerTest {
protected:
    void SetUp() override {
        if (database.empty())
            GTEST_SKIP() << "several servers share only a PostgreSQL database (ZORVERS_TEST_DATABASE)";
        other.emplace(Options{.dataFolder = folder / "other",
                              .database = database,
                              .seed = 8,
                              .clock = [] { return 1800000000000; },
                              .limits = limits});
        Player::passTime = [this](std::chrono::milliseconds span) {
            server->AdvanceClock(span);
            other->AdvanceClock(span);
        };
    }

    void TearDown() override { other.reset(); }

    /// Lets what one server announced reach the other, which acts on it when it comes.
    static void Eventually(const char* what, const std::function<bool()>& done) {
        for (auto until = std::chrono::steady_clock::now() + 20s; !done();) {
            ASSERT_LT(std::chrono::steady_clock::now(), until) << what;
            std::this_thread::sleep_for(5ms);
        }
    }

    static void LogOut(Player& player) {
        player.client.Logout();
        player.Listen();
    }

    std::optional<Server> other;
};

const Params& DefenseOf(const Player& player, const char* title) {
    for (const Params& row : player.login.Array("defenseList")) {
        if (row.String("title") == title) return row;
    }
    throw std::out_of_range(title);
}

// Each player's account is kept in memory by the server that it last played on, and changed by an attack at the other.
TEST_F(SharedWorld, LandsAreFoundLockedAttackedAndAvengedAcrossServersAndNoCopyGoesStale) {
    const Credentials owner = Veteran(), raiding = Veteran(), watching = Veteran();
    for (const Credentials* account : {&owner, &raiding}) server->SetCups(account->username, 1500);

    Player ownerHere(Port(), owner);
    const int land = ownerHere.id;
    const auto offered = [&](Player& raider) {
        return std::ranges::count(raider.Act("CandidateDefenders", {{"group_index", 0}}).Ints("candidateIDs"), land);
    };
    {
        Player raider(other->Port(), raiding);
        // The other server hears of a login or a logout a moment after it.
        Eventually("the owner online there", [&] {
            return raider.ErrorOf("AttackAction", "NextCandidateLand", {{"candidate_user_id", land}}) == "is_online";
        });
        EXPECT_EQ(offered(raider), 0);
    }
    const Holdings ownerBefore = ownerHere.Fetch();
    LogOut(ownerHere);

    Player raider(other->Port(), raiding);
    Eventually("the owner offline there", [&] { return offered(raider) == 1; });
    const Params view = raider.Act("NextCandidateLand", {{"candidate_user_id", land}});
    Player watcher(Port(), watching);
    EXPECT_EQ(watcher.ErrorOf("AttackAction", "NextCandidateLand", {{"candidate_user_id", land}}), "invalid_status");
    raider.Act("StartAttack", {{"action_id", view.Int("actionID")}, {"candidate_land_id", land}});
    {
        Player ownerBack(Port(), owner);
        EXPECT_EQ(ownerBack.ErrorOf("DefenseData", "GetData", {{"user_land_id", land}}), "land is UnderAttack");
        LogOut(ownerBack);
    }
    const Params won = raider.Finish(true);
    ASSERT_LT(won.Int("defender_cup"), 0);
    const Holdings raiderBefore = raider.Fetch();
    LogOut(raider);

    Player ownerAfter(Port(), owner);
    const Holdings ownerNow = ownerAfter.Fetch();
    EXPECT_EQ(ownerNow.cups, ownerBefore.cups + won.Int("defender_cup"));
    EXPECT_EQ(ownerNow.gold, ownerBefore.gold - won.Int("bait"));
    ownerAfter.Land();
    const Params& lost = DefenseOf(ownerAfter, "Lose");
    const Params revenge{{"notif_id", lost.Int("id")}, {"land_id", raider.id}};
    const Params revengeView = ownerAfter.Act("LandDataFromRevenge", revenge);
    ownerAfter.Act("StartAttack", {{"action_id", revengeView.Int("actionID")}, {"candidate_land_id", raider.id}});
    const Params avenged = ownerAfter.Finish(true);
    ASSERT_LT(avenged.Int("defender_cup"), 0);

    Player raiderBack(other->Port(), raiding);
    EXPECT_EQ(raiderBack.Fetch().cups, raiderBefore.cups + avenged.Int("defender_cup"));
    EXPECT_EQ(DefenseOf(raiderBack, "Lose").String("content"), ownerAfter.login.Object("user").String("name"));
}

TEST_F(SharedWorld, ABotsLandTakesAttackersFromEveryServerAtOnce) {
    Player one(Port(), Veteran()), two(Port(), Veteran()), three(other->Port(), Veteran());
    const int bot = one.Act("CandidateDefenders", {{"group_index", 0}}).Array("botMaps").front().Int("id");
    for (Player* player : {&one, &two, &three}) player->Attack(bot);
}

TEST_F(SharedWorld, ChatPresenceAndASecondLoginReachTheOtherServer) {
    const Credentials first = Veteran();
    Player here(Port(), first), there(other->Port(), Veteran());
    const auto heard = [](Player& player, const std::string& text) {
        player.Listen();
        const auto [from, to] = player.pushes.equal_range("global_message");
        return std::any_of(from, to, [&](const auto& push) { return push.second.String("message") == text; });
    };
    here.Do("Chat", "SendGlobalMessage", {{"type", "Message"}, {"message", "over there?"}});
    Eventually("the message at the other server", [&] { return heard(there, "over there?"); });
    there.Do("Chat", "SendGlobalMessage", {{"type", "Message"}, {"message", "right here"}});
    Eventually("the answer", [&] { return heard(here, "right here"); });

    // Each server counts the other's players from its latest beat.
    server->CatchUp();
    other->CatchUp();
    Player newcomer(other->Port(), Veteran());
    newcomer.Listen();
    ASSERT_EQ(newcomer.pushes.count("onlines"), 1u);
    EXPECT_EQ(newcomer.pushes.find("onlines")->second.Int("count"), 3);

    Player again(other->Port(), first);
    Eventually("the older session ends", [&] {
        here.Listen();
        return std::ranges::count(here.events, Event::ConnectionLost) == 1;
    });
    EXPECT_EQ(again.ErrorOf("UserData"), "none");
}

TEST_F(SharedWorld, TheSeasonEndsOnceAndEveryServerSeesItsCut) {
    const Tables tables(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets" / "tables");
    const int cups = tables.seasonCups + 1000;
    const int cut = tables.seasonCups + 1000 * tables.economy.seasonKeptPercent / 100;
    ASSERT_LT(cut, cups);
    // The first start begins the first season, which takes its turn through the accounts.
    server->CatchUp();
    other->CatchUp();
    std::vector<Credentials> players;
    for (int i = 0; i < 120; ++i) {
        players.push_back(server->CreateAccount());
        server->SetCups(players.back().username, cups);
    }
    // The other server keeps this one in memory.
    const Credentials kept = Veteran();
    server->SetCups(kept.username, cups);
    {
        Player player(other->Port(), kept);
        EXPECT_EQ(player.Fetch().cups, cups);
        LogOut(player);
    }

    const Params season = Player(Port(), server->CreateAccount()).login.Object("season");
    const auto untilEnd = std::chrono::milliseconds(season.Long("end") - server->Now());
    server->AdvanceClock(untilEnd);
    other->AdvanceClock(untilEnd);
    std::thread rolling([&] { other->CatchUp(); });
    server->CatchUp();
    rolling.join();
    server->CatchUp();
    other->CatchUp();

    EXPECT_EQ(Player(other->Port(), kept).Fetch().cups, cut);
    for (std::size_t i = 0; i < players.size(); ++i) {
        ASSERT_EQ(Player(i % 2 ? Port() : other->Port(), players[i]).Fetch().cups, cut) << i;
    }
}

// The logout is the only write that frees a player's presence and the land it viewed; when it cannot be stored, the
// next beat frees them, or the player would stay online and the land locked for as long as the server runs.
TEST_F(SharedWorld, ALogoutThatCouldNotBeStoredHoldsNeitherThePlayerNorTheLandPastTheNextBeat) {
    const Credentials owning = Veteran(), raiding = Veteran();
    const int land = Player(Port(), owning).id;
    Eventually("the owner's connection closed", [&] { return server->PlayersOnline() == 0; });
    Player watcher(other->Port(), Veteran());
    int raider = 0;
    {
        Player player(Port(), raiding);
        raider = player.id;
        player.Act("NextCandidateLand", {{"candidate_user_id", land}});
        server->SetDiskFull(true);
    }
    Eventually("the raider's connection closed", [&] { return server->PlayersOnline() == 0; });
    EXPECT_EQ(watcher.ErrorOf("AttackAction", "NextCandidateLand", {{"candidate_user_id", land}}), "invalid_status");
    EXPECT_EQ(watcher.ErrorOf("AttackAction", "NextCandidateLand", {{"candidate_user_id", raider}}), "is_online");
    server->SetDiskFull(false);
    server->CatchUp();
    // The other server hears of it a moment later.
    Eventually("the land free", [&] {
        return watcher.ErrorOf("AttackAction", "NextCandidateLand", {{"candidate_user_id", land}}) == "none";
    });
    Eventually("the raider offline", [&] {
        return watcher.ErrorOf("AttackAction", "NextCandidateLand", {{"candidate_user_id", raider}}) == "none";
    });
}

// As when the database restarts under the server, or a network between them fails for a while.
TEST_F(SharedWorld, AServerThatLosesItsListeningConnectionComesBackIntoTheWorld) {
    Player here(Port(), Veteran()), there(other->Port(), Veteran());
    const std::string lock = fmt::format(
        "FROM pg_locks WHERE locktype = 'advisory' AND granted AND objsubid = 2 AND classid = hashtext('zorvers "
        "process {0}')::oid AND objid::bigint = (SELECT id FROM {0}.processes WHERE port = {1})",
        schema, other->Port());
    OnTestDatabase("SELECT pg_terminate_backend(pid) " + lock);
    // The first server gives the other up for lost, and the other comes back at a beat.
    Eventually("the other server back in the world", [&] {
        server->CatchUp();
        other->CatchUp();
        try {
            OnTestDatabase("DO $$ BEGIN IF NOT EXISTS (SELECT 1 " + lock + ") THEN RAISE 'not yet'; END IF; END $$");
            return true;
        } catch (const std::runtime_error&) {
            return false;
        }
    });
    server->CatchUp();
    Player raider(Port(), Veteran());
    Eventually("the other server's player online again", [&] {
        return raider.ErrorOf("AttackAction", "NextCandidateLand", {{"candidate_user_id", there.id}}) == "is_online";
    });
    here.Do("Chat", "SendGlobalMessage", {{"type", "Message"}, {"message", "still there?"}});
    Eventually("the message at the other server", [&] {
        there.Listen();
        const auto [from, to] = there.pushes.equal_range("global_message");
        return std::any_of(from, to, [](const auto& push) { return push.second.String("message") == "still there?"; });
    });
}

std::set<int> RoutedPorts(int httpPort, int fetches) {
    std::set<int> ports;
    const std::regex game(R"re(<Item Key="1" Value="(\d+)")re");
    for (int i = 0; i < fetches; ++i) {
        RawSocket browser;
        browser.Connect(httpPort);
        browser.Write("GET /route.txt HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
        std::smatch port;
        const std::string page = browser.ReadToEnd().value();
        if (std::regex_search(page, port, game)) ports.insert(std::stoi(port[1]));
    }
    return ports;
}

TEST_F(SharedWorld, TheRouteFileHandsEachNewClientTheNextServerThatRuns) {
    server->CatchUp();
    EXPECT_EQ(RoutedPorts(server->HttpPort(), 4), (std::set{Port(), other->Port()}));
    EXPECT_EQ(RoutedPorts(other->HttpPort(), 4), (std::set{Port(), other->Port()}));
    other.reset();
    server->CatchUp();
    EXPECT_EQ(RoutedPorts(server->HttpPort(), 4), std::set{Port()});
}

/// The times that requests of this kind have waited for the database, as the server's report of its waits says.
std::uint64_t RoundTripsOf(Server& server, const std::string& kind) {
    const std::string report = server.WaitsReport();
    std::smatch found;
    if (!std::regex_search(report, found, std::regex("(^|\n)" + kind + " +[0-9]+ +([0-9]+)"))) return 0;
    return std::stoull(found[2].str());
}

TEST_F(SharedWorld, ARequestThatOnlyReadsAFreshCopyWaitsOnceForTheDatabase) {
    Player player(Port(), Veteran());
    player.Do("UnlockChest", "GetDailyChests");
    const std::uint64_t before = RoundTripsOf(*server, "GetDailyChests");
    for (int each = 0; each < 5; ++each) player.Do("UnlockChest", "GetDailyChests");
    // The version check of the copy in memory, with the BEGIN; the COMMIT of what wrote nothing is not waited for.
    EXPECT_EQ(RoundTripsOf(*server, "GetDailyChests") - before, 5U);
}

}  // namespace
}  // namespace zorvers::server
