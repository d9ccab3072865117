#pragma once

#include <functional>

#include "platform/link/frame.h"
#include "server/call.h"
#include "server/extensions/extensions.h"

namespace zorvers::server {

/// The game as seen from its connections: zone logins, and each request as one transaction. It knows no sockets and
/// must be used from one thread.
class Game {
public:
    struct Outlet {
        std::function<void(int connection, const link::Frame&)> send;
        /// Must not call back into the game before it returns.
        std::function<void(int connection)> close;
        /// The same frame to many connections, encoded once. Without it, `send` is called for each.
        std::function<void(const std::vector<int>& connections, const link::Frame&)> broadcast = {};
    };

    /// The shortest time between two counts of the players online that one connection is sent.
    static constexpr Time kPresenceInterval = 5 * kSecond;

    Game(World& shared, std::function<Time()> source, bool developer, Outlet connections);

    void Connected(int connection, const std::string& address);
    void Receive(int connection, const link::Frame& frame);
    void Disconnected(int connection);
    /// In either zone.
    bool LoggedIn(int connection) const;
    bool InGame(int connection) const;

    /// Does one piece of the work that no request waits for. Returns whether there was any. The beat that keeps this
    /// server in its cluster comes when it is due, or now.
    bool Background(bool beatNow = false);
    /// Acts on what the other servers of the cluster have announced.
    void Hear();
    /// Runs `work` as one transaction on behalf of no player.
    void Administer(const std::function<void(Call&)>& work);
    /// Copies the database's log into it and cuts it to nothing, between two transactions.
    void EmptyLog() { world.db.EmptyLog(); }

private:
    /// `connection` is 0 for work on behalf of no player.
    void Transact(int connection, Session& session, const Params& request, const std::function<void(Call&)>& work);
    void Login(int connection, const link::Frame& frame);
    void Leave(int connection);
    /// Locks and releases the visited lands in the database, for the other servers to see, inside the transaction.
    void ShareVisit(int connection, const std::optional<Visit>& before, const std::optional<Visit>& now);
    /// Keeps `World::visitors` in step with the session's visit, which was `before`.
    void TrackVisit(int connection, const std::optional<Visit>& before, const std::optional<Visit>& now);
    /// Sends the count of players online if it changed since the connection was last told, at a bounded rate.
    void TellPresence(int connection, Session& session, bool now);
    /// Adds one `kind` to the tally of waits, with the round trips made since `before`.
    void CountWaits(const std::string& kind, std::uint64_t before);
    void Dispatch(int connection, const link::Frame& frame);
    void Reply(int connection, const std::string& name, Params params,
               std::shared_ptr<const link::EncodedKeys> head = nullptr);

    World& world;
    const std::function<Time()> clock;
    const bool allowDebug;
    const Outlet outlet;
    std::vector<Extension> extensions;
};

}  // namespace zorvers::server
