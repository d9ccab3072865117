/*
 * Exercises the game server and link::Client over real sockets, up to the sudden death of the
 * whole process. Two tests prepare accounts with the fixture's own server, reset it, start the
 * server program as a child on the same folder and database, kill it and check what the store
 * still holds. The others send raw bytes, read the route file over HTTP, or drive a client against
 * the server or a bare socket that the test keeps silent.
 */
#include <arpa/inet.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "platform/link/frame.h"
#include "server/database.h"
#include "server/player.h"
#include "server/raw_socket.h"

namespace zorvers::server {
namespace {

using link::Event;
using testing::ElementsAre;
using testing::HasSubstr;

using Sockets = ServerTest;

/// The real program, killed without warning when this object ends.
class Program {
public:
    Program(const std::filesystem::path& data, const std::string& database) {
        std::vector<std::string> words = {
            std::filesystem::read_symlink("/proc/self/exe").parent_path() / "zorvers-server",
            "--data-dir=" + data.string(), "--port=0", "--http-port=0"};
        if (!database.empty()) words.push_back("--database=" + database);
        std::vector<char*> arguments;
        arguments.reserve(words.size() + 1);
        for (std::string& word : words) arguments.push_back(word.data());
        arguments.push_back(nullptr);
        int output[2];
        EXPECT_EQ(pipe(output), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        const int failure = posix_spawn(&process, arguments[0], &actions, nullptr, arguments.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        // With the parent's copy of the write end closed, a child that dies without printing gives
        // read an end of file, and the constructor throws instead of waiting for ever.
        close(output[1]);
        char line[200] = {};
        if (failure || read(output[0], line, sizeof line - 1) <= 0)
            throw std::runtime_error("the server did not start");
        close(output[0]);
        std::sscanf(line, "Listening on 127.0.0.1: game port %d", &port);
    }

    ~Program() {
        // SIGKILL cannot be caught, so the program has no chance to save or say goodbye. waitpid
        // returns once the process is gone, so its ports and file locks are free before a next
        // Program starts.
        kill(process, SIGKILL);
        waitpid(process, nullptr, 0);
    }

    int port = 0;

private:
    pid_t process = 0;
};

TEST_F(Sockets, AKilledServerKeepsWhatItAcknowledgedAndNoLocks) {
    const Credentials attacker = Veteran(), owner = Veteran();
    const int land = Player(Port(), owner).id;
    server.reset();

    // Built in place, because a temporary copied into the optional would kill the same process id
    // as it ended.
    std::optional<Program> program(std::in_place, folder, database);
    Player player(program->port, attacker);
    // The expected holdings are adjusted by hand from the replies, so the comparison after the
    // restart holds the store to what the player was told.
    Holdings mine = player.Fetch();
    const Params chest = player.Do("Shop", "Buy", {{"shop_id", 1}});
    mine.gems -= chest.Int("price");
    mine.AddChest(chest);
    player.Attack(land);
    mine.gold -= player.login.Array("leagues")[0].Int("skip_map") + player.login.Array("leagues")[0].Int("entrance");
    player.Die();
    // An SQLite file is the running program's alone; several servers may share a PostgreSQL database.
    if (database.empty()) {
        EXPECT_THROW(Restart(false), std::runtime_error) << "the folder belongs to the running program";
    }
    program.reset();
    player.Listen();
    EXPECT_EQ(player.events.back(), Event::ConnectionLost);

    program.emplace(folder, database);
    // The attacker was still logged in when the first program died, so this login also shows that
    // no stale presence keeps the player out.
    EXPECT_EQ(Player(program->port, attacker).Fetch(), mine);
    Player defender(program->port, owner);
    defender.Land();
    EXPECT_EQ(defender.Castle().Int("deadbodies"), 1);
}

TEST_F(Sockets, ASeasonEndKilledHalfwayIsFinishedOnceAfterTheRestart) {
    // Accounts made a season ago, so that the program, which keeps the real time, finds the season over as it starts,
    // in more batches than it can roll before it is seen to have begun.
    constexpr std::int64_t kSeasonMillis = std::int64_t{2419200} * 1000;
    // kCut is what the season's end leaves of kCups. The queries below spell it as 4000, so the
    // two must change together.
    constexpr int kAccounts = 500, kCups = 5000, kCut = 4000;
    const auto realNow = [] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::system_clock::now().time_since_epoch())
            .count();
    };
    const std::int64_t then = realNow() - kSeasonMillis;
    server.emplace(
        Options{.dataFolder = folder, .database = database, .clock = [then] { return then; }, .limits = limits});
    std::vector<Credentials> accounts;
    for (int i = 0; i < kAccounts; ++i) {
        accounts.push_back(server->CreateAccount());
        server->SetCups(accounts.back().username, kCups);
    }
    ASSERT_LT(Player(Port(), accounts.front()).login.Object("season").Long("end"), realNow());
    server.reset();

    std::optional<Program> program(std::in_place, folder, database);
    {
        Player first(program->port, accounts.front());
        const auto giveUp = std::chrono::steady_clock::now() + 60s;
        // Polls until the first account's cups change, which means the roll has begun; killing the
        // program right then leaves part of the 500 accounts uncut.
        while (first.Castle().Object("userData").Int("Cup") == kCups) {
            ASSERT_LT(std::chrono::steady_clock::now(), giveUp) << "the season's end never began";
            std::this_thread::sleep_for(30ms);
        }
        program.reset();
    }
    // Reads the store directly, and is called while no server runs, since an SQLite file belongs
    // to one program at a time.
    const auto count = [&](const char* sql) {
        Database store(database.empty() ? (folder / "zorvers.sqlite").string() : database);
        return store.First(sql)->Int(0);
    };
    const int cut = count("SELECT count(*) FROM accounts WHERE cups = 4000");
    EXPECT_GT(cut, 0);
    EXPECT_LT(cut, kAccounts) << "the roll was over before the kill";
    EXPECT_EQ(count("SELECT count(*) FROM season_rolls"), 1);

    server.emplace(Options{.dataFolder = folder, .database = database, .limits = limits});
    server->CatchUp();
    for (const Credentials& account : {accounts.front(), accounts[kAccounts / 2], accounts.back()}) {
        EXPECT_EQ(Player(Port(), account).Fetch().cups, kCut);
    }
    server.reset();
    EXPECT_EQ(count("SELECT count(*) FROM accounts WHERE cups = 4000"), kAccounts);
    EXPECT_EQ(count("SELECT count(*) FROM season_rolls"), 0);
}

TEST_F(Sockets, GarbageCostsOnlyItsSenderTheConnection) {
    Player bystander(Port(), server->CreateAccount());
    // The second case states its length of 7, since its first byte is zero and a plain C string
    // would come out empty.
    const std::string cases[] = {"\xFF\xFF\xFF\xFF", std::string("\0\0\0\003abc", 7),
                                 link::Encode({link::FrameKind::Login, "DefenseZone", {{"user", 5}}})};
    for (const std::string& bytes : cases) {
        RawSocket vandal;
        vandal.Connect(Port());
        vandal.Write(bytes);
        EXPECT_EQ(vandal.ReadToEnd(), "");
        bystander.Castle();
    }
}

TEST_F(Sockets, TheRouteFileNamesTheGamePort) {
    RawSocket browser;
    browser.Connect(server->HttpPort());
    // The address comes from the Host header with its port cut off, castle.local:8089 becoming
    // castle.local, but the game port is the server's own.
    browser.Write("GET /route.txt HTTP/1.1\r\nHost: castle.local:8089\r\nConnection: close\r\n\r\n");
    const std::string page = browser.ReadToEnd().value();
    EXPECT_THAT(page, HasSubstr(R"(<Item Key="ip" Value="castle.local"/>)"));
    EXPECT_THAT(page, HasSubstr(R"(<Item Key="1" Value=")" + std::to_string(Port())));
}

TEST_F(Sockets, AClientReplacedByItsListenerDropsItsQueuedEvents) {
    auto client = std::make_unique<link::Client>();
    int replies = 0;
    // The listener destroys the client that is calling it. Two replies are waiting by then, so a
    // count of 1 shows that the second went with the old client.
    client->AddListener(Event::ExtensionResponse, [&](const Params&) {
        ++replies;
        client = std::make_unique<link::Client>();
    });
    EXPECT_FALSE(client->Send("Ping", {}));
    client->Connect({.port = Port()});
    EXPECT_TRUE(client->Settle());
    EXPECT_FALSE(client->Settle());
    client->Send("Ping", {});
    client->Send("Ping", {});
    client->Settle();
    client->ProcessEvents();
    client->ProcessEvents();
    EXPECT_EQ(replies, 1);
}

TEST(Client, ReportsARefusalASilenceAndAMalformedFrame) {
    link::Client client;
    std::vector<Event> events;
    for (Event event : {Event::Connection, Event::ConnectionRetry, Event::ConnectionResume, Event::ConnectionLost}) {
        client.AddListener(event, [&, event](const Params&) { events.push_back(event); });
    }
    // The count is the total since the start, not the number of new events. After about 5 seconds
    // the wait ends quietly, and the comparison of the whole list then fails.
    const auto await = [&](std::size_t count) {
        for (int tick = 0; tick < 5000 && events.size() < count; ++tick, std::this_thread::sleep_for(1ms)) {
            client.ProcessEvents();
        }
    };
    // The temporary socket closes at the end of this statement, which leaves a port that refuses
    // connections.
    const int closedPort = RawSocket().Listen();
    client.Connect({.port = closedPort});
    await(1);
    EXPECT_FALSE(client.IsConnected());

    RawSocket door;
    client.Connect({.port = door.Listen(), .probeInterval = 100ms});
    // This end must stay open and silent: silence past the probe interval brings ConnectionRetry,
    // and the bytes written later bring first ConnectionResume, then ConnectionLost, as they form
    // no valid frame.
    RawSocket peer = door.Accept();
    await(3);
    peer.Write("\xFF\xFF\xFF\xFF");
    await(5);
    EXPECT_THAT(events, ElementsAre(Event::Connection, Event::Connection, Event::ConnectionRetry,
                                    Event::ConnectionResume, Event::ConnectionLost));
    EXPECT_FALSE(client.IsConnected());
}

}  // namespace
}  // namespace zorvers::server
