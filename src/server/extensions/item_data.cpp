#include <algorithm>

#include "server/extensions/extensions.h"
#include "server/wallet.h"

namespace zorvers::server {
namespace {

/// Pays what the editor on this connection showed of the trap, where it showed the trap at all; a connection made
/// since the showing pays what the trap held then.
void Drain(Call& call, PlacedItem& trap) {
    Shared<std::map<int, int>>& shown = call.session.shownTraps;
    const auto showing = shown->find(trap.id);
    const bool wasShown = showing != shown->end();
    const int paid =
        EarnElixir(call.Me(), call.tables, wasShown ? std::min(trap.elixir, showing->second) : trap.elixir);
    trap.elixir -= paid;
    if (wasShown && paid != 0) shown.Edit().at(trap.id) -= paid;
}

Params CollectElixir(Call& call) {
    auto& items = call.Me().land.items;
    const auto trap = std::ranges::find(items, call.in.Int("user_item_id"), &PlacedItem::id);
    Require(trap != items.end(), "unknown item");
    Drain(call, *trap);
    return {};
}

Params CollectAllElixirs(Call& call) {
    Require(call.in.Int("user_land_id") == call.Me().id, "not your land");
    for (PlacedItem& trap : call.Me().land.items) Drain(call, trap);
    return {};
}

}  // namespace

Extension ItemDataExtension() {
    return {"ItemData",
            Zone::Game,
            "CMD",
            {{.name = "CollectElixir", .handle = CollectElixir, .silent = true},
             {.name = "CollectAllElixirs", .handle = CollectAllElixirs, .silent = true}}};
}

}  // namespace zorvers::server
