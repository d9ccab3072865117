/*
 * Computes prices, prizes, cups, health and production times as pure functions: nothing is stored,
 * and equal arguments give equal results. Fractions pass through RoundToInt, while the plain
 * integer divisions drop the remainder, so swapping one for the other changes amounts.
 */
#include "rules/formulas.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zorvers::rules {
namespace {

constexpr int kPercentPerStar = 33;
constexpr int kGoldPerGem = 150;
constexpr int kLastPricedRetry = 5;
constexpr int kTopLeague = 6;

// The Elo expectation, between 0 and 1: equal cups give 0.5, an opponent ahead by eloRange about
// 0.09.
float ExpectedScore(int playerCups, int opponentCups, int eloRange) {
    return 1 / (1 + std::pow(10.0f, static_cast<float>(opponentCups - playerCups) / static_cast<float>(eloRange)));
}

}  // namespace

int RoundToInt(float value) {
    // The clamp would let NaN through, and converting that to int is undefined. Clamping in double
    // matters as well, because float cannot hold the largest int exactly.
    if (std::isnan(value)) return 0;
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<double>(std::nearbyint(value), Limits::min(), Limits::max()));
}

std::vector<int> GrowthByLevel(int base, float growth, int levels) {
    // Grows from the previous rounded value, so rounding carries on: 10 at 0.25 gives 10, 12, 15.
    // The base is returned even for 0 levels.
    std::vector<int> values{base};
    while (std::ssize(values) < levels) values.push_back(values.back() + RoundToInt(values.back() * growth));
    return values;
}

int WinCups(int playerCups, int opponentCups, int eloRange, int scale) {
    return std::max(1, RoundToInt((1 - ExpectedScore(playerCups, opponentCups, eloRange)) * scale));
}

int LoseCups(int playerCups, int opponentCups, int eloRange, int scale) {
    // The minus cancels the negative scale: equal cups with -20 lose 10.
    return std::max(1, RoundToInt(-ExpectedScore(playerCups, opponentCups, eloRange) * scale));
}

int BonusGold(int leagueBonus, int playerLevel, int opponentLevel) {
    // Each level of difference is worth a tenth of the bonus, up to two: 200 against an opponent
    // five levels higher gives 240.
    return leagueBonus + std::clamp(opponentLevel - playerLevel, -2, 2) * RoundToInt(leagueBonus * 10 / 100.0f);
}

int RetryGold(float retryBase, int retryCount, int entranceGold) {
    // From the fifth retry on the price stays the same.
    const auto power = static_cast<float>(std::min(kLastPricedRetry, retryCount));
    return std::max(1, RoundToInt(std::pow(retryBase, power) * entranceGold));
}

int AttackPercent(int bankPercent, float barrelPercent, int barrels) {
    return RoundToInt(bankPercent + barrelPercent * barrels);
}

// 99 percent already gives three stars, 98 only two.
int Stars(int attackPercent) { return attackPercent / kPercentPerStar; }

int BankElixir(int wholeElixir, int bankPercent) { return wholeElixir * bankPercent / 100; }

int SingleLevelLeague(int level, int trainingLeague) {
    // Levels 4 to 6 give league 1, 7 to 9 league 2, and 19 onwards stay at 6.
    return std::min(kTopLeague, level < 4 ? trainingLeague : (level - 1) / 3);
}

int SingleLevelCups(int level, int leagueWinCups) { return level < 3 ? 30 : RoundToInt(leagueWinCups / 2.0f); }

int HealthStep(int healthCapacity, int exchangePercent) { return exchangePercent * healthCapacity / 100; }

int HealthStepCost(int healthCapacity, int exchangePercent, int exchangeFactor) {
    return HealthStep(healthCapacity, exchangePercent) * exchangeFactor;
}

HealthRefill RefillHealth(int health, int healthCapacity, int exchangePercent, int exchangeFactor) {
    const int step = HealthStep(healthCapacity, exchangePercent);
    const int gained = std::clamp(healthCapacity - health, 0, step);
    // Also covers a step of 0, which would otherwise be a divisor below. With capacity 100, 20
    // percent and factor 3, health 95 gains 5 for 15.
    if (gained == 0) return {};
    const int fullCost = HealthStepCost(healthCapacity, exchangePercent, exchangeFactor);
    return {gained, (fullCost * gained + step - 1) / step};
}

int GemsForGold(int gold) { return gold <= kGoldPerGem ? 1 : RoundToInt(static_cast<float>(gold) / kGoldPerGem); }

int KeySetPrice(int keysCapacity, int keyPrice) { return keysCapacity * keyPrice; }

int DiscountedPrice(int price, int discountPercent) { return RoundToInt((100 - discountPercent) * price / 100.0f); }

int ElixirToFill(int percent, int capacity, int held) { return RoundToInt(percent * capacity / 100.0f) - held; }

int ElixirPrice(int elixir, float gemsPerElixir) { return RoundToInt(gemsPerElixir * elixir); }

// Halved prizes drop an odd unit: 25 gems become 12 in slot 4.
WheelPrize WheelPrizeOf(int slot, int wheelGold, int wheelGems) {
    switch (slot) {
        case 1: return {.gems = 10 * wheelGems};
        case 3: return {.gold = wheelGold / 2};
        case 4: return {.gems = wheelGems / 2};
        case 5: return {.gold = 10 * wheelGold};
        case 6: return {.gems = 5 * wheelGems};
        case 7: return {.gold = 3 * wheelGold};
        case 8: return {.gems = 2 * wheelGems};
        default: return {};
    }
}

double SecondsToMake(double left, double perSecond, double boostedSeconds) {
    if (left <= 0) return 0;
    if (perSecond <= 0) return std::numeric_limits<double>::infinity();
    const double boosted = std::max(boostedSeconds, 0.0);
    // For 100 at 10 per second with 3 boosted seconds, the boost makes 60 and the rest takes 4
    // more, 7 in all; 50 would finish within it, after 2.5.
    if (left <= 2 * perSecond * boosted) return left / (2 * perSecond);
    return boosted + (left - 2 * perSecond * boosted) / perSecond;
}

}  // namespace zorvers::rules
