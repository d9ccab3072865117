#include <algorithm>

#include "rules/formulas.h"
#include "server/extensions/extensions.h"
#include "server/production.h"
#include "server/wallet.h"

namespace zorvers::server {
namespace {

/// The client adds up frame times in single precision and may be this much of a key ahead.
constexpr double kKeyDrift = 0.05;
/// The same for the elixir mine, which the client rounds to whole units.
constexpr double kMineDrift = 0.5;

void ShowRoomsOnce(Call& call) {
    if (call.session.mine.at == 0) ShowRooms(call);
}

void Empty(ShownRoom& room, Time now) {
    room.amount = 0;
    room.at = now;
}

Params CollectRoomResources(Call& call) {
    // The client finds the waiting room by this key, also when the answer is no.
    Params reply{{"room_key", call.in.Int("room_key")}};
    if (call.in.String("room_kind") != "ElixirMine") return reply.Put("error", "not valid room_id");
    ShowRoomsOnce(call);
    Account& me = call.Me();
    // The mine only ever holds less than was shown if an attack took from it since, and that elixir is gone.
    const double shown = std::min(ShownAmount(call.session.mine, call.now), me.mineElixir + kMineDrift);
    int amount = rules::RoundToInt(static_cast<float>(shown));
    // The client's count starts when the castle's reply reaches it, so it may be behind ours by the time that reply
    // took: the player is paid what the mine showed, never more than it made.
    if (call.in.Has("amount")) amount = std::clamp(call.in.Int("amount"), 0, amount);
    const int stored = EarnElixir(me, call.tables, amount);
    // What did not fit into the storage stays in the mine; the client drops it from its own count until the next load.
    me.mineElixir = std::max(0.0, me.mineElixir - stored);
    Empty(call.session.mine, call.now);
    return reply.Put("asked", call.in.Has("amount") ? call.in.Int("amount") : amount).Put("elixir", stored);
}

Params CollectKeys(Call& call) {
    ShowRoomsOnce(call);
    Account& me = call.Me();
    const int keys = static_cast<int>(std::min(ShownAmount(call.session.keys, call.now), me.forgedKeys) + kKeyDrift);
    Require(keys >= 1, "less than minProduction");
    me.keys += keys;
    me.forgedKeys = std::max(0.0, me.forgedKeys - keys);
    Empty(call.session.keys, call.now);
    return {};
}

}  // namespace

Extension CollectExtension() {
    return {
        "Collect", Zone::Game, "CMD", {{"CollectRoomResources", CollectRoomResources}, {"CollectKeys", CollectKeys}}};
}

}  // namespace zorvers::server
