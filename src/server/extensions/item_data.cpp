#include <algorithm>

#include "server/extensions/extensions.h"
#include "server/wallet.h"

namespace zorvers::server {
namespace {

void Drain(Call& call, PlacedItem& trap) { trap.elixir -= EarnElixir(call.Me(), call.tables, trap.elixir); }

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
