/*
 * Changes what a player owns, such as money, elixir, cups, cards, bundles and quest progress, and
 * keeps the balances within their limits. Chests are drawn in two steps: first how many cards of
 * each rarity, then which traps they are, after which the overload with given contents books them
 * and builds the client's record. The functions work directly on the account passed in or on the
 * caller's own.
 */
#include "server/wallet.h"

#include <algorithm>

#include "rules/formulas.h"

namespace zorvers::server {
namespace {

// Heroes 0 and 1, which are Boy and Girl in the order that ReadShop enforces.
constexpr int kFreeHeroes = 2;
/// A chest's cards of one rarity come in few stacks, since each stack is a step of the opening.
constexpr int kCardsPerStack = 4;
constexpr int kMaxStacksPerRarity = 2;

int& Balance(Account& account, Currency currency) { return currency == Currency::Gold ? account.gold : account.gems; }

// Starts from the guaranteed cards and draws the rest one by one, from the rarest down: a roll of
// 0 takes the rarity, anything else moves on to the next lower one. ReadChests makes sure that the
// search ends at rarity 1 and that `open` is not negative.
std::array<int, kRarities> RollRarities(Call& call, const ChestRow& chest, int league) {
    auto counts = chest.guaranteed;
    int open = chest.cards;
    for (int promised : counts) open -= promised;
    for (; open > 0; --open) {
        int rarity = kRarities;
        while (call.Roll(chest.odds[rarity - 1]) != 0 || call.tables.TrapsOf(rarity, league).empty()) --rarity;
        ++counts[rarity - 1];
    }
    return counts;
}

Params QuestRecord(Call& call, const Quest& quest, int action, int goal) {
    // The client compares the start with the last clock it was sent, which may be older than this moment.
    const bool open = quest.start <= call.now;
    return {{"id", quest.id},
            {"action_id", action},
            {"start_time", open ? std::min(quest.start, call.session.clockSent - kSecond) : quest.start},
            {"current", std::min(quest.progress, goal)},
            {"max", goal}};
}

}  // namespace

void Pay(Account& account, Currency currency, int price) {
    // The price is tested for its sign as well, since a negative one would add money.
    Require(price >= 0 && Balance(account, currency) >= price,
            currency == Currency::Gold ? "not enough Gold" : "not enough Gem");
    Balance(account, currency) -= price;
}

void Earn(Account& account, Currency currency, int amount) {
    int& balance = Balance(account, currency);
    balance += std::min(amount, (currency == Currency::Gold ? rules::kMaxGold : rules::kMaxGems) - balance);
}

int EarnElixir(Account& account, const Tables& tables, int amount) {
    // The outer max matters when the storage is already over its capacity: nothing is stored then,
    // but nothing is taken away either.
    const int stored = std::max(0, std::min(amount, tables.LevelOf(account.xp).elixirCapacity - account.elixir));
    account.elixir += stored;
    return stored;
}

int MoveCups(Account& account, int change) {
    // With 10 cups, a change of -30 becomes -10, and that is what the caller gets back.
    change = std::clamp(change, -account.cups, rules::kMaxCups - account.cups);
    account.cups += change;
    account.highestCups = std::max(account.highestCups, account.cups);
    return change;
}

bool OwnsHero(const Account& account, int hero) { return hero < kFreeHeroes || account.heroes.contains(hero); }

std::vector<int> WantedTraps(Call& call, int rarity, int league) {
    const auto all = call.tables.TrapsOf(rarity, league);
    auto wanted = all;
    // A trap drops out only if the player has its card and no upgrade exists for the next level.
    // Traps without a card stay in.
    std::erase_if(wanted, [&](int trap) {
        const auto card = call.Me().cards.find(trap);
        return card != call.Me().cards.end() && !call.tables.FindUpgrade(rarity, card->second.level + 1);
    });
    return wanted.empty() ? all : wanted;
}

Params GrantChest(Call& call, const std::string& type) {
    const int league = call.MyLeague().number;
    const ChestRow& chest = call.tables.Chest(type, league);
    const auto counts = RollRarities(call, chest, league);
    std::map<int, int> cards;
    for (int rarity = 1; rarity <= kRarities; ++rarity) {
        int left = counts[rarity - 1];
        if (left == 0) continue;
        const auto traps = WantedTraps(call, rarity, league);
        // Up to 3 cards make one stack, 4 or more make two.
        for (int stacks = std::clamp(left / kCardsPerStack + 1, 1, kMaxStacksPerRarity); stacks > 0; --stacks) {
            // The last stack takes all that is left, and an earlier one leaves at least one card
            // for it. Both may pick the same trap, in which case they add up to one entry.
            const int stack = stacks == 1 ? left : 1 + call.Roll(left - 1);
            cards[call.PickFrom(traps)] += stack;
            left -= stack;
        }
    }
    return GrantChest(call.Me(), chest.gold, chest.gems, cards);
}

// The record shows the full amounts of the chest, even where Earn stopped at the limit.
Params GrantChest(Account& account, int gold, int gems, const std::map<int, int>& cards) {
    Earn(account, Currency::Gold, gold);
    Earn(account, Currency::Gem, gems);
    ParamArray stacks;
    for (const auto& [trap, count] : cards) {
        account.cards[trap].count += count;
        stacks.push_back({{"id", trap}, {"count", count}});
    }
    const int categories = static_cast<int>(stacks.size()) + (gold > 0) + (gems > 0);
    return {{"categoryCount", categories}, {"Gold", gold}, {"Gem", gems}, {"cards", stacks}};
}

void OfferBundle(Call& call, int league) {
    call.Me().bundle = call.tables.BundleOf(league).id;
    call.Me().bundleEnd = call.now + call.tables.economy.bundleSeconds * kSecond;
}

void AdvanceQuest(Call& call, Quest& quest, int steps) {
    // Progress may run past the goal; QuestRecord cuts it off for display.
    if (call.Me().roadIndex >= call.tables.features.quests && quest.start <= call.now) quest.progress += steps;
}

Params DailyActions(Call& call) {
    const Economy& economy = call.tables.economy;
    return {{"userDailyActions", ParamArray{QuestRecord(call, call.Me().starQuest, 1, economy.questStars),
                                            QuestRecord(call, call.Me().bodyQuest, 2, economy.questBodies)}}};
}

}  // namespace zorvers::server
