/*
 * Drives a server from a test as a game client would, and sets up the server that it talks to.
 * ServerTest owns the server with its folder and optional database schema. A Player connects, logs
 * in and sends requests through Ask, on which ErrorOf and Do are built, while its listeners file
 * what comes back. Holdings mirrors what a player owns, so that expected gains can be added up and
 * compared with Fetch.
 */
#include "server/player.h"

#include <fmt/format.h>
#include <unistd.h>

#include <cstdlib>

#include "support/test_database.h"

namespace zorvers::server {

using link::Event;

// The announced category count must equal the card stacks plus one each for gold and gems that are
// not zero: 3 stacks, 50 gold and 0 gems make 4.
void Holdings::AddChest(const Params& chest) {
    gold += chest.Int("Gold");
    gems += chest.Int("Gem");
    for (const Params& stack : chest.Array("cards")) AddCards(stack.Int("id"), stack.Int("count"));
    EXPECT_EQ(chest.Int("categoryCount"), std::ssize(chest.Array("cards")) + !!chest.Int("Gold") + !!chest.Int("Gem"));
}

// Cups, bonus and elixir count for every result. A chest takes a key and needs five stars in all:
// 3 + 1 stops early, 3 + 2 goes on unless the chest is "no_keys".
void Holdings::AddResult(const Params& result) {
    cups += result.Int("attacker_cup");
    gold += result.Int("bonus");
    elixir += result.Int("elixir");
    if (result.Int("current_stars") + result.Int("gained_stars") < 5 || result.String("chest") == "no_keys") return;
    --keys;
    AddChest(result.Object("chestObj"));
}

void PrintTo(const Holdings& holdings, std::ostream* out) {
    // The names bind by position, so they must follow the order of the fields in Holdings, as the
    // initialiser in Fetch must too.
    const auto& [gold, gems, cups, keys, elixir, cards] = holdings;
    *out << gold << " gold, " << gems << " gems, " << cups << " cups, " << keys << " keys, " << elixir << " elixir, "
         << testing::PrintToString(cards);
}

// The listeners are added before connecting so that the first events are recorded. They hold this,
// so a Player must not be moved.
Player::Player(int port) {
    for (Event event : {Event::Connection, Event::ConnectionLost, Event::Login, Event::LoginError, Event::Logout}) {
        client.AddListener(event, [this, event](const Params&) { events.push_back(event); });
    }
    client.AddListener(Event::ExtensionResponse, [this](const Params& response) {
        const std::string& name = response.String("cmd");
        // These commands are kept apart because they may arrive while a reply is awaited and would
        // overwrite it.
        if (name == "onlines" || name == "global_message" || name == "KickedFromChat") {
            pushes.emplace(name, response.Object("params"));
        } else {
            replyName = name;
            reply = response.Object("params");
        }
    });
    client.Connect({.port = port});
    Listen();
}

Player::Player(int port, Credentials account) : Player(port) {
    credentials = std::move(account);
    EXPECT_TRUE(Join(credentials.username, credentials.password, "DefenseZone"));
    login = Do("UserData");
    id = login.Object("user").Int("id");
    Castle();
}

void Player::Listen() {
    link::Client::SettleAll(true);
    client.ProcessEvents();
}

bool Player::Join(const std::string& user, const std::string& password, const std::string& zone) {
    client.Login(user, password, zone);
    Listen();
    // The latest recorded event decides, so a login followed by a lost connection counts as
    // failed.
    return events.back() == Event::Login;
}

Params Player::Ask(const std::string& extension, const std::string& command, Params request) {
    if (!command.empty()) {
        request.Put(extension == "AttackAction" || extension == "Notifications" ? "action" : "CMD", command);
    }
    // Cleared before sending, so that a request without an answer yields an empty reply and not
    // the previous one.
    reply = {};
    replyName.clear();
    client.Send(extension, request);
    client.Settle();
    client.ProcessEvents();
    return reply;
}

std::string Player::ErrorOf(const std::string& extension, const std::string& command, Params request) {
    return Ask(extension, command, std::move(request)).String("error");
}

Params Player::Do(const std::string& extension, const std::string& command, Params request) {
    // ErrorOf leaves the whole answer in reply, which is returned even when the expectation fails.
    EXPECT_EQ(ErrorOf(extension, command, std::move(request)), "none") << extension << " " << command;
    return reply;
}

// Sends two requests, one for the counters and one for the cards, so any earlier content of reply
// is gone afterwards.
Holdings Player::Fetch() {
    const Params counters = Castle().Object("userData");
    Holdings holdings{counters.Int("Gold"), counters.Int("Gem"), counters.Int("Cup"), counters.Int("Kelid"),
                      counters.Int("elixir")};
    const Params data = Do("UserData");
    for (const Params& card : data.Array("userItemUnlocks")) {
        holdings.cards[card.Int("item_id")] = {card.Int("level"), card.Int("cards")};
    }
    return holdings;
}

Params Player::Save(const link::StringRows& actions) {
    return Ask("DefenseData", "Save", {{"user_land_id", id}, {"actions", actions}});
}

RecordedRun Walk(const std::vector<rules::RunSample>& via) {
    std::vector<rules::RunSample> corners{{rules::kEntryX, rules::kEntryY}};
    corners.insert(corners.end(), via.begin(), via.end());
    corners.push_back({rules::kBankTriggerX, 6});
    RecordedRun run{{corners.front()}};
    for (std::size_t leg = 1; leg < corners.size(); ++leg) {
        const rules::RunSample from = corners[leg - 1], to = corners[leg];
        // Rounding up keeps neighbouring samples at most one unit apart: a leg of 2.5 gets 3
        // steps. A leg of no length gets 0 steps, so the division below is never reached.
        const int steps = static_cast<int>(std::ceil(std::hypot(to.x - from.x, to.y - from.y)));
        // Starts at 1 because the corner at 0 was already added, by the previous leg or as the
        // first sample.
        for (int step = 1; step <= steps; ++step) {
            const float along = static_cast<float>(step) / static_cast<float>(steps);
            run.samples.push_back({from.x + (to.x - from.x) * along, from.y + (to.y - from.y) * along});
        }
    }
    return run;
}

std::string WinningRun() { return PackRun(Walk()); }

Params Player::Validate() {
    return Ask("DefenseData", "Validate",
               {{"user_land_id", id},
                {"time", 21},
                {"path", R"({"xPos":["-20.00","0.50","30.00"],"yPos":["-6.50","0.00","5.00"]})"},
                {"validation_data", PackRun(Walk(kProvedPath))}});
}

// StartAttack must hand back the action id from the view, and it is the view that the caller gets.
Params Player::Attack(int land) {
    const Params view = Act("NextCandidateLand", {{"candidate_user_id", land}});
    Act("StartAttack", {{"action_id", view.Int("actionID")}, {"candidate_land_id", land}});
    return view;
}

Params Player::Die(int cause) {
    return Act("AttackerDeath", {{"x_pos", 41}, {"y_pos", 7}, {"deathCauseID", cause}, {"replay", "fatal run"}});
}

Params Player::Finish(bool reachedBank) {
    Params request{{"reached_bank", reachedBank}};
    if (reachedBank) {
        request.Put("attack_data", WinningRun());
        // The server's clock moves on by the length of the same walk before the run is handed in;
        // 12.5 seconds become 12500 ms.
        if (passTime) passTime(std::chrono::milliseconds(std::lround(rules::RunSeconds(Walk().samples.size()) * 1000)));
    }
    return Act("FinishAttack", request);
}

// Gives the first matching row as a reference into login, so it must not be used after login is
// replaced or the Player is gone.
const Params& Player::TableRow(const char* table, const char* key, int value) const {
    for (const Params& row : login.Array(table)) {
        if (row.Int(key) == value) return row;
    }
    throw std::out_of_range(table);
}

void OnTestDatabase(const std::string& sql) { QueryTestDatabase(std::getenv("ZORVERS_TEST_DATABASE"), sql); }

// mkdtemp fills in the X's in place, hence the writable string. Process id and counter keep
// schemas apart, as in test_4242_1 and test_4242_2, even when several processes share a database.
// The schema must exist before Restart passes it to a server.
ServerTest::ServerTest() {
    std::string pattern = testing::TempDir() + "zorvers-server-XXXXXX";
    folder = mkdtemp(pattern.data());
    if (const char* url = std::getenv("ZORVERS_TEST_DATABASE"); url && *url) {
        static int made = 0;
        schema = fmt::format("test_{}_{}", getpid(), ++made);
        OnTestDatabase("CREATE SCHEMA " + schema);
        database = fmt::format("{}{}options=-csearch_path%3D{}", url, std::strchr(url, '?') ? "&" : "?", schema);
    }
    Restart(false);
    // Looks the server up through the member at each call, so it still works after a Restart.
    Player::passTime = [this](std::chrono::milliseconds span) { server->AdvanceClock(span); };
}

ServerTest::~ServerTest() {
    // The hook holds this fixture and must not outlive it. The server stops next, before the
    // folder and schema it uses are removed.
    Player::passTime = nullptr;
    server.reset();
    std::filesystem::remove_all(folder);
    if (!schema.empty()) OnTestDatabase("DROP SCHEMA " + schema + " CASCADE");
}

// Old and new server share the folder and database, so the old one goes first and what it stored
// carries over. The fixed seed and constant starting clock keep runs repeatable.
void ServerTest::Restart(bool allowDebug) {
    server.reset();
    server.emplace(Options{.dataFolder = folder,
                           .database = database,
                           .allowDebug = allowDebug,
                           .seed = 7,
                           .clock = [] { return 1800000000000; },
                           .limits = limits});
}

Credentials ServerTest::Veteran() {
    const Credentials account = server->CreateAccount();
    server->MakeVeteran(account.username);
    return account;
}

}  // namespace zorvers::server
