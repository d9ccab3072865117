#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>

#include "server/account.h"
#include "server/cluster.h"
#include "server/database.h"
#include "server/land_book.h"
#include "server/session.h"
#include "server/tables.h"

namespace zorvers::server {

/// Turns a request down: everything it changed is undone and the phrase is the reply's "error".
class Refusal : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline void Require(bool condition, const char* phrase) {
    if (!condition) throw Refusal(phrase);
}

/// What all requests share.
struct World {
    /// An empty `database` is the SQLite file in the data folder.
    World(const std::filesystem::path& assets, const std::filesystem::path& data, std::uint64_t seed,
          const std::string& database = {}, bool flushEachCommit = false);

    const Tables tables;
    const LandBook lands;
    const std::filesystem::path dataFolder;
    /// The version of the game that is shipped beside this server, as the client names it: "1.0" for 1.0.3.
    const std::string clientVersion;
    Database db;
    /// The other servers on the same database; none with SQLite.
    std::unique_ptr<Cluster> cluster;
    /// For the game's luck only; secrets never come from it.
    std::mt19937_64 random;
    /// By connection.
    std::map<int, Session> sessions;
    /// The connection of each account that is in the game here, so that no request walks every session.
    std::unordered_map<int, int> online;
    /// The connections here that view or attack a land with something at stake, by land. A bot's land has thousands
    /// at once, so each land's are a set of their own.
    std::unordered_map<int, std::unordered_set<int>> visitors;
    /// Quotas that need not outlive the process. By address.
    WindowsByKey<std::string> signups{kHour}, replayBytes{kDay};
    /// By account.
    WindowsByKey<int> chatMessages{kMinute};
    /// Accounts as they were last committed, so that most requests need not read and parse them again.
    std::unordered_map<int, Account> committed;
    /// The version of the row that each of them was read from or written as. Other servers may have written the row
    /// since, so where there are any, a request checks the version before it trusts the copy.
    std::unordered_map<int, std::int64_t> committedVersions;

    /// Here and at every other server.
    int OnlineCount() const { return static_cast<int>(online.size()) + (cluster ? cluster->OthersOnline() : 0); }
    /// The names of the requests answered "storage full", in their order.
    std::vector<std::string> storageRefusals;
    /// For each kind of request (and "(login)", "(logout)", "(background)", "(announcement)"), how many there were and
    /// how often they waited for the database, so that the costly ones show.
    struct Waits {
        std::uint64_t requests = 0, roundTrips = 0;
    };
    std::map<std::string, Waits> waits;
    /// The connections in the game whose players have reached the chat, so that a message to all of them need not look
    /// each one up. Made again when `chatReadersStale`: when a player comes or goes, or the road of one online moves.
    std::vector<int> chatReaders;
    bool chatReadersStale = true;
    /// Messages sent to the chat's readers so far.
    std::uint64_t chatSequence = 0;
    /// The latest authors, newest first, each with the number of its last message. A reader heard an author among
    /// these whose last message came after the reader joined: every later message reached it.
    std::deque<std::pair<int, std::uint64_t>> chatAuthors;
};

/// One request, inside its transaction. Accounts reached through it are stored when the request succeeds.
class Call {
public:
    /// One frame for several connections, so that it is encoded once.
    struct Push {
        std::vector<int> connections;
        std::string name;
        Params params;
    };

    Call(World& shared, Session& own, const Params& request, Time time);

    /// The account that this connection logged in as. Nothing in a request can name another.
    Account& Me();
    Account* FindPlayer(int id);
    /// For looking only: the account as this request holds it or as it was last committed, without the copy that
    /// FindPlayer makes to store it back.
    const Account* ReadPlayer(int id);
    const LevelRow& MyLevel() { return tables.LevelOf(Me().xp); }
    const LeagueRow& MyLeague() { return tables.LeagueOf(Me().cups); }
    /// Writes the accounts that the request has changed.
    void StoreAccounts();
    /// Keeps the stored accounts for the next requests; only once the transaction is committed.
    void Remember();

    /// Here, or at another server as this one last heard (a moment after the login or logout there committed).
    bool IsOnline(int account);
    /// Those of `accounts` that are online, here or at another server, likewise.
    std::unordered_set<int> OnlineAmong(const std::vector<int>& accounts);
    /// Sent after the commit to one player, if online here or at another server.
    void PushToPlayer(int account, const std::string& name, const Params& params);
    /// The time for a reply's "clock".
    Time SendClock() { return session.clockSent = now; }

    /// From 0 to `count` - 1.
    int Roll(std::size_t count);
    int RollWeighted(const std::vector<int>& weights);
    int PickFrom(const std::vector<int>& choices) { return choices.at(Roll(choices.size())); }

    World& world;
    const Tables& tables;
    Database& db;
    Session& session;
    const Params& in;
    const Time now;
    std::vector<Push> pushes;
    /// Keys, encoded beforehand, that the reply begins with.
    std::shared_ptr<const link::EncodedKeys> replyHead;
    /// Lets the work leave a count below zero, which no request may; only the hooks of tests set it.
    bool damages = false;

private:
    struct Loaded {
        Account account;
        /// As it was stored, brought up to this moment. An account that still equals it need not be written.
        Account stored;
        std::int64_t version = 0;
    };

    std::map<int, Loaded> accounts;
};

}  // namespace zorvers::server
