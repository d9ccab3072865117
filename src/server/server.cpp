/*
 * Runs the game server as one replaceable bundle of world, socket host and route host, and gives
 * its owner a way to inspect and change that state from outside. Construction prepares the folders
 * and calls Start, which builds the bundle; Stop destroys it, while the options and the clock
 * offset stay behind for the next Start. Methods that touch accounts or the world go through Live
 * and hand a lambda to the socket host's Administer, copying results out through captured locals.
 * Reading the clock and the outbox needs no running server.
 */
#include "server/server.h"

#include <sodium.h>

#include <fstream>
#include <thread>

#include <fmt/format.h>

#include "server/extensions/extensions.h"
#include "server/identity.h"
#include "server/route_host.h"
#include "server/socket_host.h"
#include "server/text.h"

namespace zorvers::server {

namespace fs = std::filesystem;

// Everything that ends with Stop. The constructor's initialisers depend on the member order: the
// socket host takes the world, and the route host takes the port that the socket host has already
// bound.
struct Server::Running {
    Running(const Options& options, std::function<Time()> clock)
        : world(options.assetsFolder, options.dataFolder, options.seed.value_or(std::random_device()()),
                options.database, options.flushEachCommit),
          sockets(world, std::move(clock), options.allowDebug, options.address, options.port, options.limits),
          route(options.address, options.httpPort, sockets.Port(), Picker()) {
        if (!world.cluster) return;
        // With a beat at once, so that the others can hand out this server's socket straight away.
        sockets.Administer([&](Call&) {
            // The port comes from the socket host because options.port may still be 0 here; Start
            // writes the bound port back only after this constructor has returned.
            world.cluster->Advertise(options.publicHost, sockets.Port());
            world.cluster->Beat(world, true);
        });
    }

    /// Each new client goes to the next server of the cluster that serves.
    RouteHost::Picker Picker() {
        if (!world.cluster) return {};
        // Holds a plain pointer into the world and runs on the route host's thread, so the world
        // must outlive the route host.
        return [cluster = world.cluster.get()]() -> std::optional<RouteHost::Route> {
            const auto next = cluster->NextProcess();
            if (!next) return std::nullopt;
            return RouteHost::Route{next->host, next->port};
        };
    }

    // Members are destroyed in reverse, so the route host goes first and the world last, after
    // both hosts that refer to it.
    World world;
    SocketHost sockets;
    RouteHost route;
};

Server::Server(Options settings) : options(std::move(settings)) {
    // A negative result alone means failure; sodium_init returns 1 when the library was already
    // initialised, as with a second Server in the process.
    if (sodium_init() < 0) throw std::runtime_error("no source of randomness");
    // Resolved from the running executable, so the working directory does not matter.
    if (options.assetsFolder.empty())
        options.assetsFolder = fs::read_symlink("/proc/self/exe").parent_path() / "assets";
    // True only if the folder was just created, so an existing folder keeps the permissions it
    // has.
    if (fs::create_directories(options.dataFolder)) fs::permissions(options.dataFolder, fs::perms::owner_all);
    Start();
}

// Defined here because the unique_ptr needs the complete Running to destroy it, and the header
// only declares that type.
Server::~Server() = default;

void Server::Stop() { running.reset(); }

void Server::Start() {
    // A second Start without a Stop changes nothing.
    if (running) return;
    running = std::make_unique<Running>(options, [this] { return Now(); });
    // Replaces a requested 0 with the port actually taken, so that a Start after Stop asks for the
    // same one.
    options.port = running->sockets.Port();
    options.httpPort = running->route.Port();
}

Server::Running& Server::Live() {
    if (!running) throw std::logic_error("the server is stopped");
    return *running;
}

// Milliseconds, with the offset added to either clock: if options.clock gives 1000 and
// AdvanceClock has added 500, the result is 1500.
std::int64_t Server::Now() const {
    using namespace std::chrono;
    if (options.clock) return options.clock() + clockOffset;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count() + clockOffset;
}

void Server::CatchUp() { Live().sockets.CatchUp(); }

void Server::EmptyLog() { Live().sockets.EmptyLog(); }

void Server::Stall(std::chrono::milliseconds span) {
    Live().sockets.Administer([&](Call&) { std::this_thread::sleep_for(span); });
}

Credentials Server::CreateAccount() {
    Params issued;
    Live().sockets.Administer([&](Call& call) { issued = IssuePassword(call, server::CreateAccount(call).id); });
    return {issued.String("username"), issued.String("password")};
}

void Server::MakeVeteran(const std::string& username, std::optional<int> roadIndex) {
    Live().sockets.Administer([&](Call& call) {
        Account* account = call.FindPlayer(AccountOfUsername(username));
        Require(account, "no such account");
        server::MakeVeteran(call, *account);
        // Must follow MakeVeteran so that the requested index is the one that remains.
        if (roadIndex) account->roadIndex = *roadIndex;
    });
}

void Server::OpenSingleLevels(const std::string& username, int level) {
    Live().sockets.Administer([&](Call& call) {
        Account* account = call.FindPlayer(AccountOfUsername(username));
        Require(account, "no such account");
        // Never lowers progress: asking for 5 leaves an account at 8 where it is.
        account->singleLevel = std::max(account->singleLevel, level);
    });
}

void Server::SetCups(const std::string& username, int cups) {
    Live().sockets.Administer([&](Call& call) {
        Account* account = call.FindPlayer(AccountOfUsername(username));
        Require(account, "no such account");
        // The record is overwritten too, so a lower count also lowers highestCups.
        account->cups = account->highestCups = cups;
    });
}

void Server::FillLandBarrel(const std::string& username, int elixir) {
    Live().sockets.Administer([&](Call& call) {
        Account* account = call.FindPlayer(AccountOfUsername(username));
        Require(account, "no such account");
        account->land.barrelElixir = elixir;
    });
}

void Server::GiveCards(const std::string& username, int item, int count) {
    Live().sockets.Administer([&](Call& call) {
        Account* account = call.FindPlayer(AccountOfUsername(username));
        Require(account, "no such account");
        account->cards[item].count += count;
    });
}

void Server::SpendKeys(const std::string& username, int count) {
    Live().sockets.Administer([&](Call& call) {
        Account* account = call.FindPlayer(AccountOfUsername(username));
        Require(account, "no such account");
        // Stops at zero: taking 5 from 3 keys leaves 0.
        account->keys = std::max(0, account->keys - count);
    });
}

void Server::StoreKeys(const std::string& username, int count) {
    Live().sockets.Administer([&](Call& call) {
        Account* account = call.FindPlayer(AccountOfUsername(username));
        Require(account, "no such account");
        // Unlike SpendKeys, this applies no bounds, so even a negative count is stored as given.
        account->keys = count;
        call.damages = true;
    });
}

int Server::PlayersOnline() {
    int count = 0;
    Live().sockets.Administer([&](Call& call) { count = static_cast<int>(call.world.online.size()); });
    return count;
}

void Server::SetDiskFull(bool full) {
    Live().sockets.Administer([&](Call& call) { call.db.SetFull(full); });
}

std::vector<std::string> Server::StorageRefusals() {
    std::vector<std::string> refusals;
    Live().sockets.Administer([&](Call& call) { refusals = call.world.storageRefusals; });
    return refusals;
}

std::string Server::WaitsReport() {
    std::string report = fmt::format("{:<26} {:>9} {:>12} {:>9}\n", "request", "requests", "round trips", "each");
    Live().sockets.Administer([&](Call& call) {
        for (const auto& [kind, waits] : call.world.waits) {
            // The last column is the average per request: 7 round trips over 2 requests show as
            // 3.50.
            report += fmt::format("{:<26} {:>9} {:>12} {:>9.2f}\n", kind, waits.requests, waits.roundTrips,
                                  static_cast<double>(waits.roundTrips) / static_cast<double>(waits.requests));
        }
    });
    return report;
}

std::string Server::LanguageOf(const std::string& username) {
    std::string language;
    Live().sockets.Administer([&](Call& call) {
        Account* account = call.FindPlayer(AccountOfUsername(username));
        Require(account, "no such account");
        language = account->language;
    });
    return language;
}

void Server::FillStarQuest(const std::string& username) {
    Live().sockets.Administer([&](Call& call) {
        Account* account = call.FindPlayer(AccountOfUsername(username));
        Require(account, "no such account");
        account->starQuest.progress = std::max(account->starQuest.progress, call.tables.economy.questStars);
    });
}

std::optional<int> Server::MailedCode(const std::string& email) const {
    std::ifstream outbox(options.dataFolder / kOutboxFile);
    std::optional<int> newest;
    int code = 0;
    // Each entry is a number, then the address up to the end of the line. Later matches replace
    // earlier ones, so the last wins; a missing file or no match gives nullopt, and reading ends
    // at the first entry that does not start with a number.
    for (std::string address; outbox >> code >> std::ws && std::getline(outbox, address);) {
        if (address == LowerCase(email)) newest = code;
    }
    return newest;
}

}  // namespace zorvers::server
