#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <map>

#include "platform/link/client.h"
#include "server/recording.h"
#include "server/server.h"

namespace zorvers::server {

using link::ParamArray;
using link::Params;
using namespace std::chrono_literals;

/// What a client keeps count of by itself between logins.
struct Holdings {
    int gold = 0, gems = 0, cups = 0, keys = 0, elixir = 0;
    /// Level and count by item id.
    std::map<int, std::pair<int, int>> cards;

    void AddCards(int item, int count) { cards.try_emplace(item, 1, 0).first->second.second += count; }
    void AddChest(const Params& chest);
    /// Books a "FinishAttack" reply.
    void AddResult(const Params& result);
    bool operator==(const Holdings&) const = default;
};
void PrintTo(const Holdings& holdings, std::ostream* out);

/// A run from the gate past the points to the bank, of a hero who runs without stopping.
RecordedRun Walk(const std::vector<rules::RunSample>& via = {});
/// The barrels of the path that Player::Validate proves.
inline const std::vector<rules::RunSample> kProvedPath = {{-20, -6.5f}, {0.5f, 0}, {30, 5}};
/// The recording of the win of Player::Finish.
std::string WinningRun();

/// A connection that waits for each reply.
class Player {
public:
    /// Connects and joins no zone.
    explicit Player(int port);
    /// Logs into the game zone and asks for the login and castle data.
    Player(int port, Credentials account);

    bool Join(const std::string& user, const std::string& password, const std::string& zone);
    /// The reply, or an empty object if there was none. Its name is left in `replyName`.
    Params Ask(const std::string& extension, const std::string& command = "", Params request = {});
    std::string ErrorOf(const std::string& extension, const std::string& command = "", Params request = {});
    /// Asks, and fails the test if the request is refused.
    Params Do(const std::string& extension, const std::string& command = "", Params request = {});
    Params Act(const std::string& action, Params request = {}) {
        return Do("AttackAction", action, std::move(request));
    }
    /// Takes in whatever the server has pushed meanwhile.
    void Listen();

    /// The holdings that a fresh login and castle visit would show.
    Holdings Fetch();
    Params Castle() { return Do("CastleData"); }
    Params Land() { return Do("DefenseData", "GetData", {{"user_land_id", id}}); }
    Params Save(const link::StringRows& actions);
    Params Validate();
    /// Views a land from matchmaking and starts the attack.
    Params Attack(int land);
    Params Die(int cause = 101);
    Params Finish(bool reachedBank);
    const Params& TableRow(const char* table, const char* key, int value) const;

    /// Lets the time of a run pass on the server's clock before its end is told.
    static inline std::function<void(std::chrono::milliseconds)> passTime;

    link::Client client;
    Credentials credentials;
    int id = 0;
    Params login;
    std::string replyName;
    std::multimap<std::string, Params> pushes;
    std::vector<link::Event> events;

private:
    Params reply;
};

/// Runs statements on the PostgreSQL database named by ZORVERS_TEST_DATABASE, outside any test's schema.
void OnTestDatabase(const std::string& sql);

/// A server in a folder of its own, whose clock moves only when told to. With ZORVERS_TEST_DATABASE set to a
/// PostgreSQL URL, its tables are in a new schema of that database instead of an SQLite file.
class ServerTest : public testing::Test {
protected:
    ServerTest();
    ~ServerTest() override;

    void Restart(bool allowDebug);
    Credentials Veteran();
    int Port() const { return server->Port(); }

    std::filesystem::path folder;
    /// Empty for the SQLite file in the folder.
    std::string database;
    /// Those of the next start. The players of a test all come from one address, faster than people would.
    ConnectionLimits limits{.connectionsPerSecond = 1e6, .connectionBurst = 1e6};
    std::optional<Server> server;
    /// Of the tables on PostgreSQL; empty with SQLite.
    std::string schema;
};

}  // namespace zorvers::server
