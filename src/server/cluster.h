#pragma once

#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "server/database.h"
#include "server/json.h"

namespace zorvers::server {

struct World;

/// The servers that share one PostgreSQL database, and with it one world, as this one sees them. Each has a row that
/// it keeps alive by beating; who is online at which server and the lands that each holds hang on that row, and go
/// when it expires. What one server announces reaches the others when its transaction commits. With SQLite there is
/// one server and no cluster.
class Cluster {
public:
    /// How often a server beats, and how long its row outlives its last beat.
    static constexpr std::chrono::seconds kBeatInterval{2}, kLife{10};

    struct Address {
        /// Empty: the name by which the client reached the route host.
        std::string host;
        int port = 0;
    };

    /// Joins the cluster at once, though with no game socket to offer yet.
    Cluster(Database& database, const std::string& url);
    /// Leaves it, and with it every presence and land lock of this server.
    ~Cluster();
    Cluster(const Cluster&) = delete;

    int Id() const { return id; }
    /// Where clients find this server's game socket, from now on.
    void Advertise(const std::string& host, int port);
    /// Keeps this server's row alive if a beat is due, forgets the servers that have stopped, and learns who is left.
    /// Outside a transaction.
    void Beat(const World& world, bool now = false);
    /// The players online at the other servers, as of the last beat.
    int OthersOnline() const { return othersOnline; }
    /// The next server to hand a new client, in turn; none before the first beat. From any thread.
    std::optional<Address> NextProcess();

    // Inside a transaction, on the server's own connection.
    /// Marks the account online at this connection. If it was online at another server, that server is told to end
    /// that session once this transaction commits.
    void Arrive(int account, int connection);
    void Depart(int account, int connection);
    /// Outside a transaction: a departure whose transaction failed left the account's presence at this connection, and
    /// the land's lock if it held one (`land` 0 if not); the next beats remove them.
    void Strayed(int account, int connection, int land);
    /// Whether the account is online at another server. A login or a logout there is heard here a moment after it
    /// commits: until then the account counts as offline here after its login, and the database is asked whenever
    /// the account was last heard of as online, so that no player is refused for a logout not yet heard. Read from the
    /// database while this server cannot hear the others.
    bool OnlineElsewhere(int account);
    /// Those of `accounts` that are online at another server, as last heard, without asking the database: for
    /// leaving candidates out.
    std::unordered_set<int> OnlineElsewhere(const std::vector<int>& accounts);
    /// Whether another server's player views the land (false) or attacks it (true), read from the database.
    std::optional<bool> UsedElsewhere(int land);
    /// Whether another server's player holds the land, as last heard, the database asked as with presence; for a
    /// check that the claim of the land in the same transaction confirms.
    bool HeldElsewhere(int land);
    /// Locks the land for this connection's visit; false if another server holds it.
    bool Claim(int land, int connection, bool attacking);
    void MarkAttacking(int land, int connection);
    void Release(int land, int connection);
    /// To every other server, when the transaction commits. `kind` tells them what it is.
    void Announce(const std::string& kind, Params message);

    // On the server's thread, outside any request.
    /// Readable when announcements have arrived; -1 while the listening connection is lost.
    int Descriptor() const;
    /// Changes each time the listening connection is opened again.
    int ListenerGeneration() const { return generation; }
    /// The announcements of other servers that have arrived, each with its "kind"; those that tell who is online
    /// where and which lands are held are taken in by the cluster itself.
    std::vector<Params> Heard();

private:
    void Register();
    void Listen();
    /// Reads the presence and the land locks of the other servers, once this one hears every change to them.
    void Mirror();
    /// Takes in an announcement about presence or a land lock; false for the others.
    bool Follow(const Params& message);

    Database& db;
    const std::string url;
    std::string channel;
    int id = 0;
    Address advertised;
    std::unique_ptr<Listener> listener;
    int generation = 0;
    std::chrono::steady_clock::time_point lastBeat;
    int othersOnline = 0;
    struct Stray {
        int account, connection, land;
    };
    /// The rows of this server that no session stands for any more, until a beat has removed them.
    std::vector<Stray> strays;

    /// The other servers' rows of `presence` (account, server) and `land_locks` (land, server), as this one has heard
    /// of them: read once the listening connection listens, then kept by the announcements that every change to them
    /// makes at its commit, and by the beats, which drop the servers that have gone with their rows. Not `mirrored`
    /// while the listening connection is lost, when the database is asked instead.
    std::unordered_map<int, int> presentElsewhere, heldElsewhere;
    bool mirrored = false;

    std::mutex routeLock;
    std::vector<Address> live;
    std::size_t nextLive = 0;
};

}  // namespace zorvers::server
