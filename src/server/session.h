#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "server/account.h"

namespace zorvers::server {

enum class Zone { None, Signup, Game };

/// A value whose copies share it until one of them is changed. Each request keeps a copy of its session to undo it
/// with, and most requests change none of these containers, so the copy need not copy them.
template <class T>
class Shared {
public:
    Shared() = default;
    Shared(T given) : value(std::make_shared<T>(std::move(given))) {}

    const T& operator*() const { return value ? *value : Empty(); }
    const T* operator->() const { return &**this; }
    /// The value for changing, first made this copy's own if another copy shares it.
    T& Edit() {
        if (!value) {
            value = std::make_shared<T>();
        } else if (value.use_count() > 1) {
            value = std::make_shared<T>(*value);
        }
        return *value;
    }

private:
    static const T& Empty() {
        static const T empty;
        return empty;
    }

    std::shared_ptr<T> value;
};

enum class VisitKind { Match, Revenge, Friendly, Single };

/// A land that a player is looking at or attacking, as it was when it was delivered.
struct Visit {
    VisitKind kind = VisitKind::Match;
    int actionId = 0;
    int land = 0;
    std::string ownerName;
    int ownerCups = 0, ownerLevel = 1, ownerHero = 0;
    int bankElixir = 0, pathElixir = 0, barrelCount = 1;
    /// By land item id.
    Shared<std::map<int, int>> trapDamage;
    int revengeNotice = 0;

    /// The seconds that a run of the land has.
    int allowedSeconds = 0;
    bool attacking = false;
    /// When the current try began, by the server's clock.
    Time triedAt = 0;
    bool dead = false;
    int deaths = 0;
    /// In the current try.
    int damageTaken = 0;
    /// Over all tries.
    Shared<std::set<int>> barrels;
    int lastDeathNotice = 0, lastReplay = 0;
    int replaysKept = 0;

    /// Cups, gold and elixir are at stake.
    bool IsRanked() const { return kind == VisitKind::Match || kind == VisitKind::Revenge; }
};

/// A producing room as the client was last told of it. The client counts on from there and credits what it shows.
struct ShownRoom {
    int amount = 0;
    int capacity = 0;
    double perSecond = 0;
    Time at = 0;
    /// While the client runs a boost, it counts at twice the rate.
    Time boostedFrom = 0, boostedUntil = 0;
};

/// What lives only as long as a connection. Lands are locked by the visits here, so no lock outlives the process.
struct Session {
    Zone zone = Zone::None;
    /// Where the connection comes from.
    std::string address;
    std::string device;
    int account = 0;
    std::optional<Visit> visit;
    int lastActionId = 0;
    int lastBotAttacked = 0;
    /// The client's idea of the server's time, which stands still between replies.
    Time clockSent = 0;
    ShownRoom mine, keys;
    /// The count of players online that this connection was last sent, and when.
    int toldOnline = -1;
    Time toldOnlineAt = 0;
    /// Among the world's chat readers, and since which message: every message from then on reached this connection.
    bool readsChat = false;
    std::uint64_t readsChatSince = 0;
    /// The editor's saves on this connection: the items that they built, under the client's temporary ids, and the
    /// items that they removed. A save sent again after a lost reply carries these records once more.
    Shared<std::map<int, int>> savedItems;
    Shared<std::set<int>> removedItems;
    /// The elixir in each trap of the player's own land as the editor on this connection last showed it, by placed
    /// item. A collection pays no more than that; what the trap has filled since stays in it for the next showing.
    Shared<std::map<int, int>> shownTraps;
};

}  // namespace zorvers::server
