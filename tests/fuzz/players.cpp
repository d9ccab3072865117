/*
 * Runs the server's game inside the process for two accounts and returns the frames that it sends
 * in answer to each frame put in. The first call of `Shared` builds the world in a temporary
 * folder, creates both accounts and logs them in. After that `Receive` empties the list of sent
 * frames, drives the game, whose callbacks fill the list again, and logs in whoever was dropped.
 * The world lives as long as the process, so what one input changes is still there for the next.
 */
#include "tests/fuzz/players.h"

#include <fmt/format.h>
#include <sodium.h>
#include <unistd.h>

#include <filesystem>

#include "server/call.h"
#include "server/extensions/extensions.h"
#include "server/game.h"
#include "server/identity.h"
#include "server/server.h"
#include "tests/fuzz/entries.h"

namespace zorvers::fuzz {

namespace fs = std::filesystem;

// The process id in the name keeps fuzzers that run side by side out of each other's folders.
fs::path NewFolder() {
    const fs::path folder = fs::temp_directory_path() / fmt::format("zorvers-fuzz-{}", getpid());
    fs::create_directories(folder);
    return folder;
}

// The order of the members matters: `world` is built from `folder`, and `game` from `world`. The
// game's callbacks hold `this`, so the object must stay where it was made.
struct Players::Running {
    fs::path folder = NewFolder();
    server::World world{fs::read_symlink("/proc/self/exe").parent_path() / "assets", folder, 7};
    // The game's clock moves on by 250 at each reading and never looks at the real time, so the
    // first reading gives 1'800'000'000'250 on every run.
    server::Time now = 1'800'000'000'000;
    std::vector<std::pair<int, link::Frame>> sent;
    std::set<int> open;
    server::Game game{world,
                      [this] { return now += 250; },
                      false,
                      {[this](int connection, const link::Frame& frame) {
                           // Every frame that the server sends must also be one that it can write.
                           Check(link::Encode(frame).size() <= link::kMaxFrameBytes + 4, "a reply fits in a frame");
                           sent.emplace_back(connection, frame);
                       },
                       [this](int connection) { open.erase(connection); }}};
    std::map<int, server::Credentials> credentials;

    ~Running() {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
};

Players& Players::Shared() {
    static Players players;
    return players;
}

Players::Players() {
    // `sodium_init` returns 1 when the library is already set up, so only a negative result is a
    // failure.
    if (sodium_init() < 0) throw std::runtime_error("no source of randomness");
    running = std::make_unique<Running>();
    for (const int connection : {kMe, kOther}) {
        running->game.Administer([&](server::Call& call) {
            server::Account& account = server::CreateAccount(call);
            server::MakeVeteran(call, account);
            const link::Params issued = server::IssuePassword(call, account.id);
            // Kept because `LogIn` needs the password again each time a connection has been
            // dropped.
            running->credentials[connection] = {issued.String("username"), issued.String("password")};
        });
        LogIn(connection);
        Check(running->world.sessions.at(connection).zone == server::Zone::Game, "the players are logged in");
    }
}

// Does nothing for a connection that is open and in the game zone. Otherwise it reports the old
// connection as ended before it sends the login, so that the new session doesn't meet the old one.
void Players::LogIn(int connection) {
    const auto session = running->world.sessions.find(connection);
    const bool playing = session != running->world.sessions.end() && session->second.zone == server::Zone::Game;
    if (running->open.contains(connection) && playing) return;
    running->game.Disconnected(connection);
    const server::Credentials& who = running->credentials.at(connection);
    running->game.Receive(
        connection, {link::FrameKind::Login, "DefenseZone", {{"user", who.username}, {"password", who.password}}});
    // This mark says only that the login was sent; the zone test above tells whether it worked.
    running->open.insert(connection);
}

std::vector<std::pair<int, link::Frame>> Players::Receive(int connection, const link::Frame& frame) {
    running->sent.clear();
    try {
        running->game.Receive(connection, frame);
    } catch (const Fault&) {
        // `Fault` is a `std::exception` too, so it has to be caught first: a broken promise must
        // reach the fuzzer, while other exceptions only cost the player the connection.
        throw;
    } catch (const std::exception&) {
        running->open.erase(connection);
    }
    // What the game sends during these logins lands in `sent` as well, so callers must pick out
    // the frames they want.
    for (const int player : {kMe, kOther}) LogIn(player);
    return std::move(running->sent);
}

}  // namespace zorvers::fuzz
