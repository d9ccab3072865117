/*
 * Grants currency, trap cards and progress to the calling account on request. Small functions
 * change the account, and Cheat wraps each as a command that is marked developerOnly and replies
 * with empty Params. PassTraining serves both the tutorial command and MakeVeteran, which other
 * code can call for an account of its choice.
 */
#include <algorithm>

#include "server/extensions/extensions.h"
#include "server/records.h"
#include "server/wallet.h"

namespace zorvers::server {
namespace {

constexpr int kDebugGold = 10000;
constexpr int kDebugAmount = 100;
constexpr int kVeteranLevel = 5;
constexpr int kVeteranGold = 50000;
constexpr int kVeteranGems = 2000;
constexpr int kVeteranCards = 10;

// Starts at the account's current level, so earlier results stay and an account past the training
// is left alone. Barrels are numbered from 0: a path with 3 points records 0, 1 and 2.
void PassTraining(Call& call, Account& account) {
    for (; account.singleLevel <= kTrainingLevels; ++account.singleLevel) {
        SingleResult& result = account.singles[account.singleLevel] = {true, 100};
        const int barrels = CountPathPoints(call.world.lands.singles.at(account.singleLevel).run.path);
        for (int barrel = 0; barrel < barrels; ++barrel) result.barrels.insert(barrel);
    }
}

const ItemRow& RequestedTrap(Call& call) {
    const ItemRow* trap = call.tables.FindItem(call.in.Int("item_id"));
    Require(trap && trap->IsTrap(), "unknown item");
    return *trap;
}

void UnlockItem(Call& call) { ++call.Me().cards[RequestedTrap(call).id].count; }

void ChangeItemLevel(Call& call) {
    const ItemRow& trap = RequestedTrap(call);
    const int level = call.in.Int("level");
    Require(level >= 1 && call.tables.FindUpgrade(trap.rarity, level), "not valid");
    // Replaces the whole card, so copies collected before are lost, while UnlockItem adds to the
    // count.
    call.Me().cards[trap.id] = {level, 1};
}

template <auto kChange>
Command Cheat(const char* name) {
    // Captures nothing, since kChange is a template argument; only so does the lambda convert to
    // the plain function pointer in Command.
    const auto handle = [](Call& call) {
        kChange(call);
        return Params{};
    };
    return {.name = name, .handle = handle, .developerOnly = true};
}

void IncreaseGold(Call& call) { Earn(call.Me(), Currency::Gold, kDebugGold); }
void IncreaseGem(Call& call) { Earn(call.Me(), Currency::Gem, kDebugAmount); }
// Adds only what the storage has room for: with 40 free, 40 of the 100.
void IncreaseElixir(Call& call) { EarnElixir(call.Me(), call.tables, kDebugAmount); }
void IncreaseCup(Call& call) { MoveCups(call.Me(), kDebugAmount); }
void IncreaseExp(Call& call) { call.Me().xp += kDebugAmount; }
void FullKeys(Call& call) { call.Me().keys = call.tables.attack.keysCapacity; }
void CompleteTutorial(Call& call) { PassTraining(call, call.Me()); }
void Veteran(Call& call) { MakeVeteran(call, call.Me()); }

}  // namespace

void MakeVeteran(Call& call, Account& account) {
    const Tables& tables = call.tables;
    PassTraining(call, account);
    if (account.name == kGuestName) account.name = "Veteran " + std::to_string(account.id);
    account.firstNamingOpen = false;
    const Features& open = tables.features;
    account.roadIndex = std::max({account.roadIndex, open.heroes, open.shop, open.cinema, open.quests, open.chat});
    // Enough cups for the next reward too, so that the road has one to collect.
    const RoadRow& next = tables.road[std::min<std::size_t>(account.roadIndex, tables.road.size() - 1)];
    // Relies on the road index raised above. If the next row asks 500 cups, an account with 320
    // gains 180 and one with 600 gains none.
    MoveCups(account, std::max(0, next.cups - account.cups));
    account.xp = std::max(account.xp, XpOfLevel(tables, kVeteranLevel));
    // Read after the xp is raised, because capacity and health below come from this row. Gold and
    // gems are never lowered, but elixir, health and keys are overwritten.
    const LevelRow& level = tables.LevelOf(account.xp);
    account.gold = std::max(account.gold, kVeteranGold);
    account.gems = std::max(account.gems, kVeteranGems);
    account.elixir = level.elixirCapacity / 2;
    account.health = level.health;
    account.keys = tables.attack.keysCapacity;
    // Adds on each call, so a second one brings 10 more of every trap.
    for (const auto& [id, item] : tables.items) {
        if (item.IsTrap()) account.cards[id].count += kVeteranCards;
    }
}

std::vector<Extension> DeveloperExtensions() {
    return {{"Debug",
             Zone::Game,
             "CMD",
             {Cheat<IncreaseGold>("Debug_IncreaseGold"), Cheat<IncreaseElixir>("Debug_IncreaseElixir"),
              Cheat<IncreaseGem>("Debug_IncreaseGem"), Cheat<IncreaseCup>("Debug_IncreaseCup"),
              Cheat<IncreaseExp>("Debug_IncreaseExp"), Cheat<FullKeys>("Debug_FullKeys"),
              Cheat<CompleteTutorial>("Debug_Tutorial_Compelete"), Cheat<UnlockItem>("Debug_UnlockItem"),
              Cheat<ChangeItemLevel>("Debug_ChangeItemLevel"), Cheat<Veteran>("Debug_Veteran")}},
            {"UnlockItem", Zone::Game, "", {Cheat<UnlockItem>("")}}};
}

}  // namespace zorvers::server
