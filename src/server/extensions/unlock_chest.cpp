/*
 * Turns finished quests into chests and cards into higher levels, and lets developers open chests
 * freely or simulate them. Chest contents come from GrantChest, which adds them to the account of
 * the call; Simulate relies on this by opening real chests and then putting the account back.
 */
#include <algorithm>

#include "server/extensions/extensions.h"
#include "server/wallet.h"

namespace zorvers::server {
namespace {

constexpr int kMaxSimulatedChests = 1000;

Params OpenDailyChest(Call& call) {
    Account& me = call.Me();
    const Economy& economy = call.tables.economy;
    const int id = call.in.Int("action_id");
    const bool stars = id == me.starQuest.id;
    // A reference, so the replacement below lands in the account. An id that isn't the star
    // quest's is checked against the body quest.
    Quest& quest = stars ? me.starQuest : me.bodyQuest;
    Require(quest.id == id && quest.progress >= (stars ? economy.questStars : economy.questBodies), "not completed");
    // The new serial makes the old id invalid, so a quest pays once; the next one starts after the
    // pause.
    quest = {++me.lastSerial, call.now + economy.questPauseSeconds * kSecond};
    return GrantChest(call, stars ? "ChestStar" : "ChestDead")
        .Merge({{"next_action", quest.start}, {"prev_action_id", stars ? 1 : 2}});
}

Params UpgradeCard(Call& call) {
    Account& me = call.Me();
    const auto owned = me.cards.find(call.in.Int("item_id"));
    Require(owned != me.cards.end(), "not unlocked");
    Card& card = owned->second;
    // The row of the next level holds the cost of reaching it; none means that the card is at its
    // highest.
    const UpgradeRow* upgrade = call.tables.FindUpgrade(call.tables.items.at(owned->first).rarity, card.level + 1);
    Require(upgrade, "max level");
    Require(card.count >= upgrade->cards, "not enough cards");
    Pay(me, Currency::Gold, upgrade->gold);
    card.count -= upgrade->cards;
    ++card.level;
    me.xp += upgrade->xp;
    return {};
}

const std::string& RollStarRowChest(Call& call) {
    return call.tables.starRowChests[call.RollWeighted(call.tables.starRowWeights)];
}

Params GetAndOpenChest(Call& call) { return GrantChest(call, RollStarRowChest(call)); }

/// Tells what so many chests would hold, and leaves the account as it was.
Params Simulate(Call& call) {
    const Account before = call.Me();
    // Starting from no cards makes the final counts those of the simulated chests alone.
    call.Me().cards.clear();
    const int chests = std::clamp(call.in.Int("chest_count"), 0, kMaxSimulatedChests);
    for (int i = 0; i < chests; ++i) GetAndOpenChest(call);
    ParamArray cards;
    for (const auto& [trap, card] : call.Me().cards) cards.push_back({{"id", trap}, {"count", card.count}});
    call.Me() = before;
    return {{"cards", cards}};
}

}  // namespace

Extension UnlockChestExtension() {
    return {"UnlockChest",
            Zone::Game,
            "CMD",
            {{"GetDailyChests", DailyActions},
             {"OpenDailyChest", OpenDailyChest},
             {"UpgradeCard", UpgradeCard},
             {.name = "GetAndOpenChest", .handle = GetAndOpenChest, .developerOnly = true},
             {.name = "Simulate", .handle = Simulate, .developerOnly = true}}};
}

}  // namespace zorvers::server
