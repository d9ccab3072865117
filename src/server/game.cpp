/*
 * Takes the frames of all connections, keeps a session for each, and routes requests to the
 * extensions' commands. Receive sends logins to Login and commands to Dispatch, and work on
 * accounts runs inside Transact, which commits it to the database before its effects in memory and
 * its pushes to other players go out. Sessions, online players and visitors live in the shared
 * World. Where there is a cluster, logins, departures and visits to players' lands are also made
 * known to the other servers, and Hear acts on what those announce.
 */
#include "server/game.h"

#include <fmt/format.h>

#include <algorithm>

#include "server/attack.h"
#include "server/identity.h"
#include "server/season.h"
#include "server/text.h"

namespace zorvers::server {
namespace {

using link::FrameKind;

constexpr std::size_t kMaxDeviceIdLength = 128;
constexpr int kBadLogin = 3;
/// A request that collided with another server's is tried again, this many times in all.
constexpr int kConflictTries = 3;

/// Echoing an unknown request's own name could pass for a reply that the client acts on.
constexpr const char* kUnknownRequestReply = "UnknownRequest";

// An extension without a command key has a single command, its first. A request that lacks the key
// is treated like one naming an unknown command, hence the catch around the whole function.
const Command* FindCommand(const Extension& extension, const Params& request) try {
    if (extension.commandKey.empty()) return &extension.commands.front();
    const auto found = std::ranges::find(extension.commands, request.String(extension.commandKey), &Command::name);
    return found == extension.commands.end() ? nullptr : &*found;
} catch (const link::ParamError&) {
    return nullptr;
}

bool IsRankedVisit(const std::optional<Visit>& visit) { return visit && visit->IsRanked(); }

/// A player's land takes one ranked visitor at a time; a bot's, any number.
bool LocksLand(const std::optional<Visit>& visit) { return IsRankedVisit(visit) && visit->land >= kFirstPlayerId; }

}  // namespace

Game::Game(World& shared, std::function<Time()> source, bool developer, Outlet connections)
    : world(shared),
      clock(std::move(source)),
      allowDebug(developer),
      outlet(std::move(connections)),
      extensions{UserDataExtension(),    CastleDataExtension(),  PlayerDataExtension(), CollectExtension(),
                 UnlockChestExtension(), DefenseDataExtension(), ItemDataExtension(),   AttackActionExtension(),
                 ShopExtension(),        AdsExtension(),         ChatExtension(),       NotificationsExtension(),
                 StatisticsExtension()} {
    std::ranges::move(SignupExtensions(), std::back_inserter(extensions));
    std::ranges::move(DeveloperExtensions(), std::back_inserter(extensions));
}

void Game::Connected(int connection, const std::string& address) { world.sessions[connection].address = address; }

// True for a signup session too, while InGame asks for the game zone alone.
bool Game::LoggedIn(int connection) const {
    const auto found = world.sessions.find(connection);
    return found != world.sessions.end() && found->second.zone != Zone::None;
}

bool Game::InGame(int connection) const {
    const auto found = world.sessions.find(connection);
    return found != world.sessions.end() && found->second.zone == Zone::Game;
}

void Game::Receive(int connection, const link::Frame& frame) {
    // The online count is refreshed on the back of the player's own requests, so no timer is
    // needed for it.
    if (Session& session = world.sessions[connection]; session.zone == Zone::Game) {
        TellPresence(connection, session, false);
    }
    switch (frame.kind) {
        case FrameKind::Login: return Login(connection, frame);
        case FrameKind::Extension: return Dispatch(connection, frame);
        case FrameKind::Sync:
            return outlet.send(connection, {FrameKind::Sync, "", {{"token", frame.params.Int("token")}}});
        case FrameKind::LoginError: return outlet.close(connection);
        // The session itself stays, emptied, so the client may log in again over the same
        // connection.
        case FrameKind::Logout: Leave(connection); return outlet.send(connection, {FrameKind::Logout});
    }
}

void Game::Disconnected(int connection) {
    // Leave must come first: it needs the session's account and visit, and would create an empty
    // session anew if the old one were already erased.
    Leave(connection);
    world.sessions.erase(connection);
}

// Runs work that belongs to no player. Connection 0 tells Transact to leave visits alone; pushes
// are still sent.
void Game::Administer(const std::function<void(Call&)>& work) {
    Session nobody;
    Transact(0, nobody, {}, work);
}

bool Game::Background(bool beatNow) {
    const std::uint64_t before = world.db.RoundTrips();
    if (world.cluster) world.cluster->Beat(world, beatNow);
    bool worked = false;
    Administer([&](Call& call) { worked = RollSeasonOver(call); });
    CountWaits("(background)", before);
    return worked;
}

// Runs the work in a database transaction and starts over when another server's write collides
// with it. The work may therefore run up to three times and must not leave traces outside the call
// and the session. If it fails for good, the session is put back as it was and the exception goes
// on to the caller.
void Game::Transact(int connection, Session& session, const Params& request, const std::function<void(Call&)>& work) {
    const Session before = session;
    for (int attempt = 1;; ++attempt) {
        // Each attempt gets a fresh call, so changed accounts and queued pushes of a failed one
        // are dropped with it.
        Call call(world, session, request, clock());
        try {
            Database::Transaction transaction(world.db);
            work(call);
            // Inside the transaction, so a land claimed by someone else undoes the rest of the
            // request as well.
            if (world.cluster && connection != 0) ShareVisit(connection, before.visit, session.visit);
            call.StoreAccounts();
            transaction.Commit();
            call.Remember();
        } catch (const Conflict& conflict) {
            session = before;
            if (attempt < kConflictTries) continue;
            throw;
        } catch (...) {
            session = before;
            throw;
        }
        // The visitors in memory don't roll back with the database, so they are changed only after
        // the commit; the pushes wait for the same reason.
        if (connection != 0) TrackVisit(connection, before.visit, session.visit);
        for (auto& push : call.pushes) {
            const link::Frame frame{FrameKind::Extension, push.name, std::move(push.params)};
            if (outlet.broadcast) {
                outlet.broadcast(push.connections, frame);
            } else {
                for (const int to : push.connections) outlet.send(to, frame);
            }
        }
        return;
    }
}

// Brings the cluster's lock on a player's land in line with the session's visit. Moving from one
// player's land to another releases the first and claims the second; staying on the same land only
// reports the moment when looking turns into attacking.
void Game::ShareVisit(int connection, const std::optional<Visit>& before, const std::optional<Visit>& now) {
    Cluster& cluster = *world.cluster;
    const bool was = LocksLand(before), is = LocksLand(now);
    const bool sameLand = was && is && before->land == now->land;
    if (was && !sameLand) cluster.Release(before->land, connection);
    if (is && !sameLand) {
        // Another server's player came first, between the check and this moment.
        Require(cluster.Claim(now->land, connection, now->attacking), "invalid_status");
    } else if (sameLand && now->attacking && !before->attacking) {
        cluster.MarkAttacking(now->land, connection);
    }
}

// Keeps the list of ranked visitors for each land, bots' lands included, unlike the locks in
// ShareVisit. Nothing happens when the visit is still to the same land.
void Game::TrackVisit(int connection, const std::optional<Visit>& before, const std::optional<Visit>& now) {
    const bool was = IsRankedVisit(before), is = IsRankedVisit(now);
    if (was == is && (!was || before->land == now->land)) return;
    if (was) {
        if (const auto found = world.visitors.find(before->land); found != world.visitors.end()) {
            found->second.erase(connection);
            // Removing the empty set keeps lands without visitors out of the map.
            if (found->second.empty()) world.visitors.erase(found);
        }
    }
    if (is) world.visitors[now->land].insert(connection);
}

void Game::CountWaits(const std::string& kind, std::uint64_t before) {
    World::Waits& waits = world.waits[kind];
    ++waits.requests;
    waits.roundTrips += world.db.RoundTrips() - before;
}

// Sends the online count if it differs from the last one told. Changes are held back until the
// interval has passed, unless "now" is set; an unchanged count isn't sent even then.
void Game::TellPresence(int connection, Session& session, bool now) {
    const int count = world.OnlineCount();
    const Time time = clock();
    if (count == session.toldOnline || (!now && time - session.toldOnlineAt < kPresenceInterval)) return;
    session.toldOnline = count;
    session.toldOnlineAt = time;
    outlet.send(connection, {FrameKind::Extension, "onlines", {{"count", count}}});
}

// "DefenseZone" needs an account and its password, "SignupZone" just a plain device id. Account 0
// stands for none, and a session that is already in a zone is refused.
void Game::Login(int connection, const link::Frame& frame) {
    const std::uint64_t before = world.db.RoundTrips();
    Session& session = world.sessions[connection];
    const std::string& user = frame.params.String("user");
    int account = 0;
    if (frame.name == "DefenseZone") {
        Administer([&](Call& call) { account = Authenticate(call, user, frame.params.String("password")); });
    }
    const bool signingUp = frame.name == "SignupZone" && IsPlainText(user, kMaxDeviceIdLength);
    if (session.zone != Zone::None || (!signingUp && account == 0)) {
        return outlet.send(
            connection,
            {FrameKind::LoginError, frame.name, {{"errorCode", kBadLogin}, {"errorMessage", "incorrect user/pass"}}});
    }
    if (signingUp) session.device = user;
    // Two clients on one account would each keep counters of their own, so the newer replaces the older.
    if (const auto older = world.online.find(account); account != 0 && older != world.online.end()) {
        // Copied first, because Leave erases the entry that the iterator points to. Leave must
        // also run before the new entry is written below, or it would remove that one.
        const int id = older->second;
        Leave(id);
        outlet.close(id);
    }
    // Another server may have the account online too; it ends that session once this has committed.
    if (world.cluster && !signingUp) {
        Administer([&](Call&) { world.cluster->Arrive(account, connection); });
    }
    // Set only after the steps that can throw, so a failed login leaves the session outside every
    // zone.
    session.zone = signingUp ? Zone::Signup : Zone::Game;
    session.account = account;
    outlet.send(connection, {FrameKind::Login, frame.name, {{"user", user}}});
    CountWaits("(login)", before);
    // A signup session has no account, so it is neither listed as online nor told the count.
    if (signingUp) return;
    world.online[account] = connection;
    world.chatReadersStale = true;
    TellPresence(connection, session, true);
}

// Ends the player's visit and empties the session. The player goes offline in memory first and
// errors are caught below, so a failing database can't keep anyone online.
void Game::Leave(int connection) {
    Session& session = world.sessions[connection];
    const bool wasPlaying = session.zone == Zone::Game;
    session.zone = Zone::None;
    if (wasPlaying) {
        world.online.erase(session.account);
        world.chatReadersStale = true;
    }
    try {
        if (wasPlaying) {
            const std::uint64_t before = world.db.RoundTrips();
            Transact(connection, session, {}, [&](Call& call) {
                EndVisit(call);
                if (world.cluster) world.cluster->Depart(call.session.account, connection);
            });
            CountWaits("(logout)", before);
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "Could not close the visit of account {}: {}\n", session.account, error.what());
        if (world.cluster && wasPlaying) {
            // Transact has restored the visit, so the land still locked can be handed over with
            // the account; 0 means that no land is locked.
            world.cluster->Strayed(session.account, connection, LocksLand(session.visit) ? session.visit->land : 0);
        }
    }
    // Changes nothing after a success, where Transact has already tracked the end of the visit;
    // after a failure it removes the visitor who is still listed.
    TrackVisit(connection, session.visit, std::nullopt);
    // Address and device belong to the connection, not to the login, so they outlast it.
    session = {.address = session.address, .device = session.device};
}

// Must be called only where there is a cluster. Each message has its own try block, so one that
// fails is logged and the rest are still handled.
void Game::Hear() {
    for (const Params& message : world.cluster->Heard()) {
        const std::uint64_t before = world.db.RoundTrips();
        try {
            const std::string& kind = message.String("kind");
            if (kind == "kick") {
                // A login at another server has taken the account over.
                const int connection = message.Int("connection");
                const auto online = world.online.find(message.Int("account"));
                // The kick counts only if this process is meant and the account is still on that
                // very connection; a player who has since logged in here again is left alone.
                if (message.Int("process") != world.cluster->Id() || online == world.online.end() ||
                    online->second != connection)
                    continue;
                Leave(connection);
                outlet.close(connection);
            } else if (kind == "chat") {
                Administer([&](Call& call) { SpreadGlobalMessage(call, message.Object("message")); });
            } else if (kind == "push") {
                const auto online = world.online.find(message.Int("account"));
                // A push for an account that isn't online at this server is dropped.
                if (online == world.online.end()) continue;
                outlet.send(online->second, {FrameKind::Extension, message.String("name"), message.Object("params")});
            }
        } catch (const std::exception& error) {
            fmt::print(stderr, "Could not act on another server's announcement: {}\n", error.what());
        }
        CountWaits("(announcement)", before);
    }
}

// Finds the command, runs it in a transaction and always replies, unless the command is silent. A
// ping is answered before all of this, in any zone.
void Game::Dispatch(int connection, const link::Frame& frame) {
    if (frame.name == "Ping") return Reply(connection, "Pong", {});
    const auto extension = std::ranges::find(extensions, frame.name, &Extension::name);
    const Command* command = extension == extensions.end() ? nullptr : FindCommand(*extension, frame.params);
    if (!command) return Reply(connection, kUnknownRequestReply, {{"error", "unknown request"}});

    Session& session = world.sessions[connection];
    Params reply;
    std::shared_ptr<const link::EncodedKeys> head;
    const std::uint64_t before = world.db.RoundTrips();
    try {
        // These checks stand inside the try block so that their refusals become error replies like
        // those of the commands.
        Require(session.zone == extension->zone, "wrong zone");
        Require(allowDebug || !command->developerOnly, "not allowed");
        Transact(connection, session, frame.params, [&](Call& call) {
            reply = command->handle(call);
            head = call.replyHead;
        });
    } catch (const Refusal& refusal) {
        // A refusal's text is meant for the client. Failures of other kinds are answered in
        // general words, and the details of server errors go to the log.
        reply = {{"error", refusal.what()}};
    } catch (const link::ParamError&) {
        reply = {{"error", "bad request"}};
    } catch (const StorageFull& error) {
        fmt::print(stderr, "{} {} failed: {}\n", extension->name, command->name, error.what());
        world.storageRefusals.push_back(command->name.empty() ? extension->name : command->name);
        reply = {{"error", "storage full"}};
    } catch (const std::exception& error) {
        fmt::print(stderr, "{} {} failed: {}\n", extension->name, command->name, error.what());
        reply = {{"error", "server error"}};
    }
    // The only command of an extension such as "UserData" has no name, so the extension's name
    // stands in.
    const std::string& name = command->name.empty() ? extension->name : command->name;
    CountWaits(name, before);
    if (command->silent) return;
    // A refused request's reply carries its error alone.
    if (reply.Has("error")) head.reset();
    // "Buy" of the shop, for example, is answered as "BuyFromShop", while "BuyKeys" sets no reply
    // name and is answered under its own.
    Reply(connection, command->reply.empty() ? name : command->reply, std::move(reply), std::move(head));
}

void Game::Reply(int connection, const std::string& name, Params params,
                 std::shared_ptr<const link::EncodedKeys> head) {
    // Every reply carries an "error" field, and "none" marks success.
    if (!params.Has("error")) params.Put("error", "none");
    outlet.send(connection, {FrameKind::Extension, name, std::move(params), std::move(head)});
}

}  // namespace zorvers::server
