/*
 * Pays out what a player has earned outside a running attack, from the cup road, from bodies on
 * the player's own land and from the tutorial, and lists the traps of a single level. Each
 * collecting command checks the account's own record and then moves it on in the same request, so
 * that the same reward is not paid twice.
 */
#include <algorithm>

#include "rules/formulas.h"
#include "server/extensions/extensions.h"
#include "server/wallet.h"

namespace zorvers::server {
namespace {

constexpr int kTutorialBodies = 2;

Params GetSingleLevelInfo(Call& call) {
    // The level list asks for the current level as it opens, also when that lies beyond the last one.
    const auto level = call.world.lands.singles.find(call.in.Int("landCode"));
    if (level == call.world.lands.singles.end()) return {{"traps", ParamArray{}}, {"elixir", 0}};
    // Each kind of trap is listed once, in the order first placed: items 7, 7 and 9 give 7 and 9.
    std::set<int> kinds;
    ParamArray traps;
    for (const PlacedItem& placed : level->second.items) {
        if (call.tables.items.at(placed.item).IsTrap() && kinds.insert(placed.item).second) {
            traps.push_back({{"id", placed.item}, {"elixir", 0}});
        }
    }
    return {{"traps", traps}, {"elixir", level->second.elixir}};
}

Params HeldBundle(const Account& me) {
    return {{"user_bundle_id", me.bundle}, {"bundle_id", me.bundle}, {"end_time", me.bundleEnd}};
}

Params CollectRoadReward(Call& call) {
    Account& me = call.Me();
    const auto& road = call.tables.road;
    // The index is tested first, as it equals the table's size once the last reward is taken. The
    // highest cups count, not the present ones: a player who reached 320 and fell to 250 can still
    // collect a reward set at 300.
    Require(me.roadIndex < std::ssize(road) && road[me.roadIndex].cups <= me.highestCups, "not reached");
    const RoadRow& reward = road[me.roadIndex++];
    Params reply{{"type", reward.type}};
    if (reward.type == "Gold") Earn(me, Currency::Gold, reward.amount);
    if (reward.type == "Gem") Earn(me, Currency::Gem, reward.amount);
    // For an item the amount is the card's id, not a quantity, and one card is added.
    if (reward.type == "Item") ++me.cards[reward.amount].count;
    if (reward.type == "Chest") reply.Merge(GrantChest(call, reward.detail));
    if (reward.type == "league") {
        OfferBundle(call, reward.amount);
        reply.Merge(HeldBundle(me));
    }
    // The first league's bundle came before there was a shop to see it in. Without a boost, it was never bought.
    if (reward.type == "Room" && reward.detail == "Shop" && me.boostEnd == 0) {
        OfferBundle(call, 1);
        reply.Merge(HeldBundle(me)).Put("shop_room", true);
    }
    return reply;
}

Params CollectEntrance(Call& call) {
    Account& me = call.Me();
    const auto body = std::ranges::find(me.land.bodies, call.in.Int("userLandItemID"), &Body::id);
    Require(body != me.land.bodies.end(), "no body");
    Earn(me, Currency::Gold, body->gold);
    // The gold is paid before this, because erasing invalidates the iterator.
    me.land.bodies.erase(body);
    AdvanceQuest(call, me.bodyQuest, 1);
    return {};
}

Params CollectDeadBodyTut(Call& call) {
    // The count rises before the comparison, so two bodies are paid and the third is refused.
    Require(++call.Me().tutorialBodies <= kTutorialBodies, "no body");
    Earn(call.Me(), Currency::Gold, rules::kTutorialBodyGold);
    return {};
}

}  // namespace

std::vector<Command> ProgressCommands() {
    return {{"GetSingleLevelInfo", GetSingleLevelInfo},
            {"CollectRoadReward", CollectRoadReward},
            {"CollectEntrance", CollectEntrance},
            {.name = "CollectDeadBodyTut", .handle = CollectDeadBodyTut, .silent = true}};
}

}  // namespace zorvers::server
