/*
 * Answers a castle load with one reply of counters, trap elixir, rooms, boosts and notices.
 * CastleData first ends a visit and brings the traps up to the present, then builds the reply from
 * the account. ShowRooms ties it to the Collect commands, which pay by the room amounts kept in
 * the session.
 */
#include "server/attack.h"
#include "server/battle_log.h"
#include "server/extensions/extensions.h"
#include "server/production.h"
#include "server/records.h"

namespace zorvers::server {
namespace {

constexpr int kKeyBoostAction = 3;

Params CastleData(Call& call) {
    EndVisit(call);
    Account& me = call.Me();
    // Must run before the loop below, which copies each trap's elixir into the reply; otherwise
    // the traps would show what an earlier fill left in them.
    FillTraps(me, call.tables, call.now);
    ParamArray traps, boosts;
    for (const PlacedItem& placed : me.land.items) {
        if (call.tables.items.at(placed.item).IsTrap()) {
            traps.push_back({{"item_id", placed.item}, {"elixir", placed.elixir}});
        }
    }
    // A boost that ends exactly now counts as over, so the list holds one entry or none.
    if (me.boostEnd > call.now) {
        boosts.push_back(
            {{"id", 1}, {"action_id", kKeyBoostAction}, {"created", me.boostStart}, {"end_time", me.boostEnd}});
    }
    const Params counters{{"Cup", me.cups},
                          {"Gold", me.gold},
                          {"Gem", me.gems},
                          {"Kelid", me.keys},
                          {"xp", me.xp},
                          {"elixir", me.elixir},
                          {"health", me.health},
                          {"highest_cup", me.highestCups},
                          {"road_index", me.roadIndex},
                          {"single_level", me.singleLevel},
                          {"stats", StatsText(call, me.id, me.attacksWon, me.attacksLost)},
                          {"Piggy", me.piggyGems},
                          {"Stars", me.chestStars}};
    return {{"clock", call.SendClock()},
            {"newNotifsCount", CountUnseenNotices(call)},
            {"land_data", Params{{"elixir_barrel", me.land.barrelElixir}}},
            {"land_code", me.landCode},
            {"userTraps", traps},
            {"userData", counters},
            {"userRoomActions", ShowRooms(call)},
            {"userBoosts", boosts},
            {"deadbodies", static_cast<int>(me.land.bodies.size())}};
}

}  // namespace

Extension CastleDataExtension() { return {"CastleData", Zone::Game, "", {{"", CastleData}}}; }

}  // namespace zorvers::server
