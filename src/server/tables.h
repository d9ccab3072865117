#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/link/frame.h"
#include "rules/placement.h"
#include "server/json.h"

namespace zorvers::server {

enum class Currency { Gold, Gem };

/// Rarities are numbered 1 to 4 on the server; 0 is an item that is no card.
inline constexpr int kRarities = 4;
inline constexpr int kTrainingLevels = 3;

struct ItemRow {
    int id;
    std::string kind;
    std::string symbol;
    rules::Mount mount;
    int width, height;
    int rarity;
    int league;
    int price;
    Currency currency;
    /// By card level, from level 1.
    std::vector<int> damage, capacity;

    bool IsTrap() const { return kind == "Lethal" || kind == "Enemy"; }
    rules::Footprint At(int x, int y) const { return {x, y, width, height, mount}; }
};

struct LevelRow {
    int level, xp;
    int health, exchangePercent, exchangeFactor;
    int elixirCapacity, mineRate, mineCapacity;
    std::array<int, kRarities> trapLimits;
};

struct LeagueRow {
    int number, cups;
    int bait, bonus, entrance, skipMap, winCups, loseCups;
    int wheelGold, wheelGems, guideGems;
    /// Seconds that an attacker has beyond the time of the land's own run.
    int addedTime;
    /// Elixir that every player's land holds for an attacker, on top of what its owner loses.
    int loot;
};

struct UpgradeRow {
    int cards, gold, xp;
};

struct ChestRow {
    int gold, gems, cards;
    std::array<int, kRarities> guaranteed;
    /// One card in so many has this rarity.
    std::array<int, kRarities> odds;
};

struct RoadRow {
    int cups;
    std::string type, detail;
    /// The detail of the rows whose detail is a number.
    int amount;
};

struct BundleRow {
    int id, league, gems, gold, giftRarity, boostSeconds;
};

struct ShopRow {
    int id;
    std::string type, info;
    int amount, price;
    int dailyGems, firstGems, days;
};

/// The road index from which each feature is open.
struct Features {
    int heroes, shop, cinema, quests, chat;
};

struct AttackSettings {
    float retryBase;
    int eloRange, bankPercent, piggyCapacity, keysPerHour, keysCapacity, keyPrice;
};

/// The numbers that only the server needs.
struct Economy {
    int startGold, startGems, startElixir, startKeys;
    int trapElixirPerHour, lootPercent, barrelElixirPerDeath, barrelCapacity;
    int maxHealthLossPercent, shieldSeconds, piggyGemsPerWin, botInterval;
    int seasonSeconds, seasonKeptPercent;
    int questStars, questBodies, questPauseSeconds;
    int offerSeconds, offerGems, discountSeconds, discountPercent, bundleSeconds;
    int updateGems, cinemaSeconds;
    float gemsPerElixir;
    std::vector<int> wheelWeights, offerCardCounts;
};

struct ChatSettings {
    int strikesToKick = 0, kickSeconds = 0;
    std::vector<std::string> bannedWords;
};

/// The game's balance, read from assets/tables.
class Tables {
public:
    /// Throws std::runtime_error, naming the file and the key or rule, if a table is unsound.
    explicit Tables(const std::filesystem::path& folder);

    const ItemRow* FindItem(int id) const;
    const LevelRow& LevelOf(int xp) const;
    const LeagueRow& LeagueOf(int cups) const;
    /// The upgrade that leads to `level`; none past the last level.
    const UpgradeRow* FindUpgrade(int rarity, int level) const;
    bool HasChest(const std::string& type, int league) const { return chests.contains({type, league}); }
    const ChestRow& Chest(const std::string& type, int league) const;
    const BundleRow& BundleOf(int league) const;
    /// The traps of a rarity whose cards can turn up in a league.
    std::vector<int> TrapsOf(int rarity, int league) const;

    std::map<int, ItemRow> items;
    int deadBodyItem = 0;
    std::vector<LevelRow> levels;
    std::vector<LeagueRow> leagues;
    std::vector<RoadRow> road;
    /// Cups above this are cut when a season ends.
    int seasonCups = 0;
    std::vector<BundleRow> bundles;
    std::vector<ShopRow> shop;
    std::vector<int> heroPrices, stickerPrices;
    std::array<std::map<Currency, int>, kRarities> cardPrices;
    std::vector<std::string> starRowChests;
    std::vector<int> starRowWeights;
    /// Card counts by item id, for the training levels whose chest is fixed.
    std::map<int, std::map<int, int>> trainingChests;
    Features features{};
    AttackSettings attack{};
    Economy economy{};
    ChatSettings chat;

    /// The tables as the client gets them at login, and the shop's list.
    Params loginTables;
    /// `loginTables` as they travel, encoded once: every login sends the same bytes.
    std::shared_ptr<const link::EncodedKeys> loginTablesSent;
    ParamArray shopList;

private:
    void ReadItems(const Params& file);
    void ReadLevels(const Params& file);
    void ReadLeagues(const Params& file);
    void ReadCards(const Params& file);
    void ReadChests(const Params& file);
    void ReadShop(const Params& file);
    void ReadRoad(const Params& file);
    void ReadRooms(const Params& file);
    void ReadSettings(const Params& file);
    const ParamArray& Publish(const Params& file, const char* table);

    std::array<std::vector<UpgradeRow>, kRarities> upgrades;
    std::map<std::pair<std::string, int>, ChestRow> chests;
};

std::string RarityName(int rarity);
const char* CurrencyName(Currency currency);

}  // namespace zorvers::server
