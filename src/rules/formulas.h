#pragma once

#include <vector>

/// What the game shows and what the server books must agree to the last coin, so both call these. They compute in
/// single precision on purpose.
namespace zorvers::rules {

inline constexpr int kMaxCups = 100000;
inline constexpr int kMaxGold = 10000000;
inline constexpr int kMaxGems = 100000;
inline constexpr int kChestStarSlots = 5;
inline constexpr int kMaxDeadBodies = 20;
inline constexpr int kRenameGems = 30;
inline constexpr int kTutorialBodyGold = 5;
inline constexpr int kReplaySeconds = 3 * 24 * 3600;

/// The nearest integer, halves going to the even one. Saturates; NaN gives 0.
int RoundToInt(float value);

/// A trap's damage or elixir capacity for card levels 1 to `levels`.
std::vector<int> GrowthByLevel(int base, float growth, int levels);

/// `scale` is the league's "cup_win".
int WinCups(int playerCups, int opponentCups, int eloRange, int scale);
/// A positive number. `scale` is the league's "cup_lose", which is negative.
int LoseCups(int playerCups, int opponentCups, int eloRange, int scale);
int BonusGold(int leagueBonus, int playerLevel, int opponentLevel);
int RetryGold(float retryBase, int retryCount, int entranceGold);

/// The share of a land that a run has earned; `bankPercent` is 0 until the bank is reached.
int AttackPercent(int bankPercent, float barrelPercent, int barrels);
int Stars(int attackPercent);
/// The part of a land's elixir that lies in its bank.
int BankElixir(int wholeElixir, int bankPercent);

/// The league that a single-player level belongs to; the three training levels have `trainingLeague`.
int SingleLevelLeague(int level, int trainingLeague);
int SingleLevelCups(int level, int leagueWinCups);

/// The health that one exchange buys, and its price in elixir.
int HealthStep(int healthCapacity, int exchangePercent);
int HealthStepCost(int healthCapacity, int exchangePercent, int exchangeFactor);

/// One purchase of health for elixir: what it adds and what it costs.
struct HealthRefill {
    int gained = 0, cost = 0;
};
/// A step never takes health above the capacity: the last one fills what is missing, at its share of a step's price
/// rounded up. Nothing when the health is full.
HealthRefill RefillHealth(int health, int healthCapacity, int exchangePercent, int exchangeFactor);

int GemsForGold(int gold);
/// Keys are sold as a full set, however many the player holds.
int KeySetPrice(int keysCapacity, int keyPrice);
int DiscountedPrice(int price, int discountPercent);
/// The elixir that tops the storage up to `percent` of its capacity; 0 or less if it is that full already.
int ElixirToFill(int percent, int capacity, int held);
int ElixirPrice(int elixir, float gemsPerElixir);

struct WheelPrize {
    int gold = 0;
    int gems = 0;
};
inline constexpr int kWheelSlots = 8;
inline constexpr int kEmptyWheelSlot = 2;
/// The prize of slot 1 to 8; any other slot is empty.
WheelPrize WheelPrizeOf(int slot, int wheelGold, int wheelGems);

/// Seconds until `left` more is made at `perSecond`, while a boost doubles the rate for its first `boostedSeconds`.
double SecondsToMake(double left, double perSecond, double boostedSeconds);

}  // namespace zorvers::rules
