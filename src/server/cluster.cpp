#include "server/cluster.h"

#include <fmt/format.h>

#include "server/call.h"

namespace zorvers::server {
namespace {

/// Each server holds a session lock of its own on its listening connection, which the database lets go the moment
/// that connection ends, however the server ends. Every beat of every server removes the rows of the servers that hold
/// it no more or have not beaten for too long, and with them their players' presence and their lands' locks; until
/// then, for at most a beat, their players count as online and their lands as locked.
#define ZORVERS_LOCK_HOLDERS                                                                                      \
    "(SELECT objid::bigint FROM pg_locks WHERE locktype = 'advisory' AND granted AND objsubid = 2 AND classid = " \
    "hashtext('zorvers process ' || current_schema())::oid)"

constexpr std::int64_t kLifeSeconds = Cluster::kLife.count();

}  // namespace

Cluster::Cluster(Database& database, const std::string& location) : db(database), url(location) {
    channel = "zorvers " + db.First("SELECT current_schema()")->Text(0);
    // The lock is held before the others can see the row, or they would take this server for one that has ended.
    Database::Transaction transaction(db);
    Register();
    Listen();
    Mirror();
    transaction.Commit();
}

Cluster::~Cluster() {
    try {
        db.Run("DELETE FROM processes WHERE id = ?", {id});
    } catch (const std::exception& error) {
        // The row expires on its own.
        fmt::print(stderr, "Could not leave the cluster: {}\n", error.what());
    }
}

void Cluster::Register() {
    if (id == 0) {
        id = db.Insert(
            "INSERT INTO processes (host, port, online, expires) "
            "VALUES (?, ?, 0, clock_timestamp() + make_interval(secs => ?))",
            {advertised.host, advertised.port, kLifeSeconds});
        return;
    }
    // Back after a pause so long that the others gave this server up, and took its rows away.
    db.Run(
        "INSERT INTO processes (id, host, port, online, expires) "
        "VALUES (?, ?, ?, 0, clock_timestamp() + make_interval(secs => ?)) "
        "ON CONFLICT (id) DO UPDATE SET expires = excluded.expires",
        {id, advertised.host, advertised.port, kLifeSeconds});
}

void Cluster::Listen() {
    listener = ListenPostgres(
        url, channel, fmt::format("SELECT pg_advisory_lock(hashtext('zorvers process ' || current_schema()), {})", id));
    ++generation;
}

void Cluster::Advertise(const std::string& host, int port) {
    advertised = {host, port};
    db.Run("UPDATE processes SET host = ?, port = ? WHERE id = ?", {host, port, id});
    lastBeat = {};
}

void Cluster::Beat(const World& world, bool now) {
    const auto time = std::chrono::steady_clock::now();
    if (!now && time - lastBeat < kBeatInterval) return;
    lastBeat = time;
    if (!listener) {
        try {
            Listen();
        } catch (const std::exception& error) {
            fmt::print(stderr, "Cannot hear the other servers: {}\n", error.what());
        }
    }
    if (listener && !mirrored) Mirror();
    const auto online = static_cast<std::int64_t>(world.online.size());
    if (db.Run("UPDATE processes SET expires = clock_timestamp() + make_interval(secs => ?), online = ? "
               "WHERE id = ? RETURNING id",
               {kLifeSeconds, online, id})
            .empty()) {
        Register();
        // The others took this server's rows away with its row, and forgot them.
        strays.clear();
        for (const auto& [account, connection] : world.online) {
            if (!db.Run("INSERT INTO presence VALUES (?, ?, ?) ON CONFLICT DO NOTHING RETURNING account",
                        {account, id, connection})
                     .empty()) {
                Announce("arrive", {{"account", account}});
            }
        }
        for (const auto& [land, connections] : world.visitors) {
            if (land < kFirstPlayerId) continue;
            for (const int connection : connections) {
                const bool attacking = world.sessions.at(connection).visit->attacking;
                if (!db.Run("INSERT INTO land_locks VALUES (?, ?, ?, ?) ON CONFLICT DO NOTHING RETURNING land",
                            {land, id, connection, attacking ? 1 : 0})
                         .empty()) {
                    Announce("claim", {{"land", land}});
                }
            }
        }
    } else {
        // A logout whose transaction failed, the database being away for example, left its rows behind. They are
        // known, so that a beat need not compare every row of this server with the players online.
        for (auto stray = strays.begin(); stray != strays.end(); stray = strays.erase(stray)) {
            Depart(stray->account, stray->connection);
            if (stray->land != 0) Release(stray->land, stray->connection);
        }
    }
    db.Run("DELETE FROM processes WHERE expires < clock_timestamp() OR id NOT IN " ZORVERS_LOCK_HOLDERS);
    int others = 0;
    std::vector<Address> serving;
    std::unordered_set<int> running;
    for (const auto& row : db.Run("SELECT id, host, port, online FROM processes ORDER BY id")) {
        running.insert(row.Int(0));
        if (row.Int(0) != id) others += row.Int(3);
        if (row.Int(2) != 0) serving.push_back({row.Text(1), row.Int(2)});
    }
    othersOnline = others;
    // The rows of a server that has gone went with it, unannounced.
    std::erase_if(presentElsewhere, [&](const auto& entry) { return !running.contains(entry.second); });
    std::erase_if(heldElsewhere, [&](const auto& entry) { return !running.contains(entry.second); });
    const std::lock_guard guard(routeLock);
    live = std::move(serving);
}

std::optional<Cluster::Address> Cluster::NextProcess() {
    const std::lock_guard guard(routeLock);
    if (live.empty()) return std::nullopt;
    return live[nextLive++ % live.size()];
}

void Cluster::Arrive(int account, int connection) {
    // Two logins to one account at two servers take their turns here, so the later one always sees the earlier.
    db.Run("SELECT 1 FROM accounts WHERE id = ? FOR UPDATE", {account});
    const auto before = db.First("SELECT process, connection FROM presence WHERE account = ?", {account});
    db.Run(
        "INSERT INTO presence VALUES (?, ?, ?) "
        "ON CONFLICT (account) DO UPDATE SET process = excluded.process, connection = excluded.connection",
        {account, id, connection});
    if (before && before->Int(0) != id) {
        Announce("kick", {{"process", before->Int(0)}, {"account", account}, {"connection", before->Int(1)}});
    }
    Announce("arrive", {{"account", account}});
}

void Cluster::Depart(int account, int connection) {
    db.Run("DELETE FROM presence WHERE account = ? AND process = ? AND connection = ?", {account, id, connection});
    // Heard only where the account was last heard of at this server.
    Announce("depart", {{"account", account}});
}

void Cluster::Strayed(int account, int connection, int land) { strays.push_back({account, connection, land}); }

bool Cluster::OnlineElsewhere(int account) {
    // A refusal is asked of the database, so that no player is refused for a logout not heard of yet.
    if (mirrored && !presentElsewhere.contains(account)) return false;
    return db.First("SELECT 1 FROM presence WHERE account = ? AND process != ?", {account, id}).has_value();
}

std::unordered_set<int> Cluster::OnlineElsewhere(const std::vector<int>& accounts) {
    std::unordered_set<int> online;
    if (accounts.empty()) return online;
    if (mirrored) {
        for (const int account : accounts) {
            if (presentElsewhere.contains(account)) online.insert(account);
        }
        return online;
    }
    // Driven by the accounts asked about, each found by its key, however many are online.
    for (const auto& row : db.Run("SELECT account FROM unnest(string_to_array(?, ',')::bigint[]) AS asked (account) "
                                  "JOIN presence USING (account) WHERE process != ?",
                                  {fmt::format("{}", fmt::join(accounts, ",")), id})) {
        online.insert(row.Int(0));
    }
    return online;
}

std::optional<bool> Cluster::UsedElsewhere(int land) {
    const auto row = db.First("SELECT attacking FROM land_locks WHERE land = ? AND process != ?", {land, id});
    if (!row) return std::nullopt;
    return row->Int(0) != 0;
}

bool Cluster::HeldElsewhere(int land) {
    if (mirrored && !heldElsewhere.contains(land)) return false;
    return UsedElsewhere(land).has_value();
}

bool Cluster::Claim(int land, int connection, bool attacking) {
    // A claim that another server makes at the same moment waits for this transaction, and then finds the row.
    const bool claimed =
        !db.Run(
               "INSERT INTO land_locks VALUES (?, ?, ?, ?) ON CONFLICT (land) DO UPDATE SET attacking = "
               "excluded.attacking WHERE land_locks.process = excluded.process AND "
               "land_locks.connection = excluded.connection RETURNING land",
               {land, id, connection, attacking ? 1 : 0})
             .empty();
    if (claimed) Announce("claim", {{"land", land}});
    return claimed;
}

void Cluster::MarkAttacking(int land, int connection) {
    db.Run("UPDATE land_locks SET attacking = 1 WHERE land = ? AND process = ? AND connection = ?",
           {land, id, connection});
}

void Cluster::Release(int land, int connection) {
    db.Run("DELETE FROM land_locks WHERE land = ? AND process = ? AND connection = ?", {land, id, connection});
    Announce("release", {{"land", land}});
}

void Cluster::Announce(const std::string& kind, Params message) {
    message.Put("kind", kind).Put("from", id);
    db.Run("SELECT pg_notify(?, ?)", {channel, ToJson(message)});
}

void Cluster::Mirror() {
    presentElsewhere.clear();
    heldElsewhere.clear();
    for (const auto& row : db.Run("SELECT account, process FROM presence WHERE process != ?", {id})) {
        presentElsewhere[row.Int(0)] = row.Int(1);
    }
    for (const auto& row : db.Run("SELECT land, process FROM land_locks WHERE process != ?", {id})) {
        heldElsewhere[row.Int(0)] = row.Int(1);
    }
    // What changed since the listening began is heard after this, in the order of the commits, so it ends as the
    // rows stand.
    mirrored = true;
}

bool Cluster::Follow(const Params& message) {
    const std::string& kind = message.String("kind");
    const int from = message.Int("from");
    const auto forget = [from](std::unordered_map<int, int>& rows, int key) {
        if (const auto found = rows.find(key); found != rows.end() && found->second == from) rows.erase(found);
    };
    if (kind == "arrive") {
        presentElsewhere[message.Int("account")] = from;
    } else if (kind == "depart") {
        forget(presentElsewhere, message.Int("account"));
    } else if (kind == "claim") {
        heldElsewhere[message.Int("land")] = from;
    } else if (kind == "release") {
        forget(heldElsewhere, message.Int("land"));
    } else {
        return false;
    }
    return true;
}

int Cluster::Descriptor() const { return listener ? listener->Descriptor() : -1; }

std::vector<Params> Cluster::Heard() {
    std::vector<Params> heard;
    if (!listener) return heard;
    std::vector<std::string> payloads;
    if (!listener->Take(payloads)) {
        fmt::print(stderr, "Lost the connection that hears the other servers; it is opened again at the next beat\n");
        listener.reset();
        // What was announced until the next one listens is never heard.
        mirrored = false;
    }
    for (const std::string& payload : payloads) {
        try {
            Params message = ParseJson(payload);
            if (message.Int("from") != id && !Follow(message)) heard.push_back(std::move(message));
        } catch (const link::ParamError&) {
            fmt::print(stderr, "An announcement that is not understood: {}\n", payload);
        }
    }
    return heard;
}

}  // namespace zorvers::server
