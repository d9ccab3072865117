#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/date_time.h"
#include "core/data/table_records.h"
#include "platform/render/sprite.h"
#include "platform/scene/component.h"

namespace zorvers {

/// The balance tables in the server's order.
struct GameTables {
    std::vector<playerLevelsClass> playerLevels;
    std::vector<itemsClass> items;
    std::vector<ItemUpgradesClass> upgrades;
    std::vector<roomsClass> rooms;
    std::vector<chestClass> chests;
    std::vector<bundleClass> bundles;
    std::vector<cupRoadItemClass> cupRoadItems;
    roadMapClass RoadMapParameters;
    /// Ends with a closing row that bounds the highest league.
    std::vector<leagueClass> leagues;
    std::vector<heroClass> heroes;
    std::vector<stickerClass> stickers;
    std::vector<cardRarityClass> rarities;

    /// From the login reply. Throws link::ParamError when a row is malformed or a key occurs twice.
    static GameTables Read(const link::Params& login);
};

/// The game's tables and the questions asked of them. Every login replaces the tables, so copy a row to keep it.
/// Asking for a row that does not exist throws std::out_of_range, except where a pointer is returned.
class Database : public Component, public GameTables {
public:
    static inline Ref<Database> instance;
    static inline zorvers::PlayerMode PlayerMode = zorvers::PlayerMode::View;

    /// As last reported: it does not advance by itself.
    DateTime ServerClock;
    DateTime SeasonEnd;
    int seasonLength = 0;
    bool Initialized = false;

    void Init(GameTables tables, std::vector<std::string> cinemaAddresses, std::int64_t clock, std::int64_t seasonEnd,
              int seasonSeconds);
    void SetServerClock(std::int64_t clock);
    void UpdateSeasonEnd();
    static int GetSeasonTimeLeft();

    static int GetLevel(int totalXp);
    /// The experience that a level spans, and the total at which it begins.
    static int GetLevelExp(int level);
    static int GetLevelExpTotal(int level);
    static int GetLastPlayerLevel();
    static int GetPlayerHealth(int level) { return LevelRow(level).health_capacity; }
    static int GetPlayerElixir(int level) { return LevelRow(level).elixir_capacity; }
    static int GetHealthExchangePercent(int level) { return LevelRow(level).health_exchange_percent; }
    static int GetHealthExchangeFactor(int level) { return LevelRow(level).health_exchange_factor; }
    static int GetElixirProductionRate(int level) { return LevelRow(level).elixir_production_rate; }
    static int GetElixirMaxProduction(int level) { return LevelRow(level).elixir_max_production; }
    /// How many traps of a rarity a land may hold; -1 for items without one.
    static int GetRarityCount(ItemRarity rarity, int level);

    static const itemsClass& GetItem(int id);
    static const itemsClass* FindItem(int id);
    /// The step that leads to `level`, or none. The key is the rarity's name followed by the level.
    static const ItemUpgradesClass* GetItemUpgrade(std::string_view key);
    static const ItemUpgradesClass* GetItemUpgrade(ItemRarity rarity, int level);
    static int GetItemUpgradeLastLevel(std::string_view rarityName);
    static int GetItemUpgradeLastLevel(ItemRarity rarity);
    static const roomsClass& GetRoom(RoomKind kind);
    static const chestClass& GetChest(ChestType type, int league);
    static const bundleClass& GetLeagueBundle(int id);

    /// Counted from 1.
    static int GetActiveLeague(int cups);
    static int GetLeagueGuidePrice(int cups) { return LeagueRow(cups).guideGem; }
    static float GetValidationFactor(int cups) { return LeagueRow(cups).validationHealthFactor; }
    static int GetLeagueBait(int cups) { return LeagueRow(cups).bait; }
    static int GetLeagueBonusGoldByCups(int cups) { return LeagueRow(cups).bonusGold; }
    static int GetLeagueBonusGoldByLeague(int league);
    static int GetLeagueAddedTime(int cups) { return LeagueRow(cups).addedTime; }
    static int GetLeagueEntranceGold(int cups) { return LeagueRow(cups).entrance; }
    static int GetLeagueTimeDamage(int cups) { return LeagueRow(cups).timeDamage; }
    static int GetRequieredGoldForNextView(int cups) { return LeagueRow(cups).skip_map; }
    static int GetLeagueWinCup(int cups) { return LeagueRow(cups).winCup; }
    static int GetLeagueLoseCup(int cups) { return LeagueRow(cups).loseCup; }
    static const leagueClass& GetWheelData(int cups) { return LeagueRow(cups); }
    static int GetSingleLevelLeague(int level, int trainingLeague);
    /// The items of a rarity that are available up to `league`.
    static std::vector<std::string> GetLeagueRarityItemNames(int league, ItemRarity rarity);
    /// The cards that `league` adds.
    static std::vector<itemsClass> GetLeagueItems(int league);

    /// Heroes count from 0, sticker packs from 1.
    static const heroClass& GetHero(int index);
    static int GetStickerPrice(int index);
    static int GetRarityPrice(ItemRarity rarity, PayType payType);
    static Color GetRarityColor(ItemRarity rarity);
    static int CalculateGemBasedOnGold(int gold);
    static int CalculateGemBasedOnTime(float secondsLeft);
    static bool IsWitchRoom(RoomKind kind) { return kind == RoomKind::Witch; }

    /// Grows while the pictures arrive. One that could not be fetched is there as none.
    static const std::vector<Sprite>& GetCinemaTextures();

    /// These give none when there is no such picture.
    static Sprite GetIcon(std::string_view name);
    static Sprite GetItemIcon(std::string_view itemName);
    static Sprite GetToolIcon(std::string_view name);
    static Sprite GetAvatar(int hero);
    static Sprite GetButton(std::string_view color);
    static Sprite GetShopBackground(std::string_view name);
    static Sprite GetChestIcon(std::string_view chestName);
    static Sprite GetCardIcon(std::string_view cardName);
    /// Takes the chest's name followed by "BG".
    static Sprite GetChestsBackground(std::string_view name);
    static Sprite GetRoadIcon(RoadMapItemType type);
    static Sprite GetLeagueIcon(int league);
    static Sprite GetEnvironmentIcon(int league);

private:
    void OnCreate() override;
    void BuildIndexes();
    Routine LoadCinemaPictures(std::vector<std::string> addresses);
    static const playerLevelsClass& LevelRow(int level);
    static const leagueClass& LeagueRow(int cups);

    std::vector<int> LevelExpTotal;
    /// These hold positions in the tables.
    std::map<int, std::size_t> Levels, Items, LeagueBundles;
    std::map<std::string, std::size_t, std::less<>> Upgrades;
    std::map<RoomKind, std::size_t> Rooms;
    std::map<ChestType, std::vector<std::size_t>> Chests;
    std::map<std::string, int> UpgradeLastLevel;
    std::vector<Sprite> cinemaTextures;
};

}  // namespace zorvers
