#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "server/limits.h"

namespace zorvers::server {

struct Options {
    std::filesystem::path dataFolder;
    /// A `postgresql://` URL, or empty for the SQLite file in the data folder, which also keeps the outbox.
    std::string database;
    /// Flushes each commit to the disk before its reply, so that not even a power cut loses what was acknowledged.
    bool flushEachCommit = false;
    /// Empty: "assets" beside the program.
    std::filesystem::path assetsFolder;
    std::string address = "127.0.0.1";
    /// The name or address by which clients reach this server's game socket, which the route files of the other
    /// servers on the same database hand out. Empty: the one by which the client reached the route file.
    std::string publicHost;
    /// 0 takes a free port, which is then kept across restarts.
    int port = 0;
    int httpPort = 0;
    bool allowDebug = false;
    /// Of chests, offers and land codes; never of passwords. Random if absent.
    std::optional<std::uint64_t> seed;
    /// Milliseconds since 1970 UTC, called on the server's thread. The system's clock if absent.
    std::function<std::int64_t()> clock;
    ConnectionLimits limits;
};

struct Credentials {
    std::string username;
    std::string password;
};

/// The whole game server, on threads of its own. It serves from construction to destruction.
class Server {
public:
    /// Throws std::runtime_error if a table or land is unsound, or a port or the data folder is taken.
    explicit Server(Options settings);
    ~Server();

    /// Drops every connection, as a crash would.
    void Stop();
    /// Serves again after Stop, on the same ports and data.
    void Start();

    int Port() const { return options.port; }
    int HttpPort() const { return options.httpPort; }

    std::int64_t Now() const;
    void AdvanceClock(std::chrono::milliseconds span) { clockOffset += span.count(); }
    /// Finishes the work that the server does between requests and that is due by now, such as the end of a season.
    void CatchUp();
    /// Copies the database's log into it and cuts the log to nothing, so that the next write needs room of its own on
    /// the disk rather than the log's old pages.
    void EmptyLog();
    /// Keeps the thread that handles the requests busy for so long, as a slow request would, and returns after.
    void Stall(std::chrono::milliseconds span);

    /// A new player's account that belongs to no device.
    Credentials CreateAccount();
    /// Puts the account past the tutorial: training levels won, every room and feature open, a name, full pockets and
    /// cards of every trap. Cards reach a client only when it logs in.
    /// With a `roadIndex`, only that many rewards of the cup road are collected, and later rooms are still closed.
    void MakeVeteran(const std::string& username, std::optional<int> roadIndex = {});
    /// Lets the account attack every single level up to `level`, as if it had come that far.
    void OpenSingleLevels(const std::string& username, int level);
    /// Gives the account so many cups, as attacks would have.
    void SetCups(const std::string& username, int cups);
    /// Leaves this much elixir in the barrel of the account's own land, as attackers who fell there would.
    void FillLandBarrel(const std::string& username, int elixir);
    /// Adds cards of a trap to the account, as a chest would.
    void GiveCards(const std::string& username, int item, int count);
    /// Takes keys from the account, as the chests that they open would, so that the chest room makes new ones.
    void SpendKeys(const std::string& username, int count);
    /// Writes this key count into the account as it stands, whatever it is, as a damaged store or an older server
    /// could have left it.
    void StoreKeys(const std::string& username, int count);
    /// The players in the game at this server, not counting those at others of its world.
    int PlayersOnline();
    /// While set, the server stores nothing, as on a full disk: each request that would change something is refused
    /// with "storage full".
    void SetDiskFull(bool full);
    /// The names of the requests refused with "storage full" since the server started, in their order.
    std::vector<std::string> StorageRefusals();
    /// A table of each kind of request since the start: how many, and how often each waited for the database.
    std::string WaitsReport();
    /// The language that the account's player chose last, as the server stored it.
    std::string LanguageOf(const std::string& username);
    /// Fills the account's quest of stars, as won attacks would, so that its chest can be opened.
    void FillStarQuest(const std::string& username);
    /// The newest code that the outbox holds for the address.
    std::optional<int> MailedCode(const std::string& email) const;

private:
    struct Running;

    Running& Live();

    Options options;
    std::atomic<std::int64_t> clockOffset = 0;
    std::unique_ptr<Running> running;
};

}  // namespace zorvers::server
