/*
 * Takes over the tables of a login, indexes them by key and answers static questions about them
 * through the single instance. OnCreate sets that instance, and Init must fill the tables before a
 * lookup can find a row. Init moves the tables in, rebuilds the indexes, starts the picture
 * routine, sets the clock and season, and raises Initialized last. Some lookups go through an
 * index and others straight by row position, so the order of rows matters. LevelRow and LeagueRow
 * turn a level or a cup count into the row that many small getters read.
 */
#include "core/data/database.h"

#include "core/data/convertor.h"
#include "core/services/loading_bar.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "rules/formulas.h"

namespace zorvers {
namespace {

const ResetAtLaunch statics{Database::PlayerMode};

constexpr int kFirstLeagueOfChestShop4 = 3;
constexpr int kSecondsPerGem = 600;

}  // namespace

void Database::OnCreate() {
    instance = this;
    Owner().KeepAcrossScenes();
}

void Database::Init(GameTables tables, std::vector<std::string> cinemaAddresses, std::int64_t clock,
                    std::int64_t seasonEnd, int seasonSeconds) {
    // The cast assigns only the table part of the object; the indexes still describe the old rows
    // until BuildIndexes runs.
    static_cast<GameTables&>(*this) = std::move(tables);
    BuildIndexes();

    // Stopped first, so that a picture routine from an earlier login does not run beside the new
    // one and append to the same list.
    StopAllRoutines();
    StartRoutine(LoadCinemaPictures(std::move(cinemaAddresses)));

    SetServerClock(clock);
    SeasonEnd = Convertor::LongToDateTime(seasonEnd);
    seasonLength = seasonSeconds;
    if (LoadingBar::Instance) LoadingBar::Instance->FillMore();
    Initialized = true;
}

void Database::BuildIndexes() {
    // The leading 0 is where level 1 begins. Spans of 100, 150 and 200 give {0, 100, 250, 450},
    // one entry more than there are levels.
    LevelExpTotal = {0};
    Levels = Items = LeagueBundles = {};
    Upgrades.clear();
    UpgradeLastLevel.clear();
    Rooms.clear();
    Chests.clear();
    for (std::size_t i = 0; i < playerLevels.size(); ++i) {
        Levels[playerLevels[i].level] = i;
        LevelExpTotal.push_back(LevelExpTotal.back() + playerLevels[i].xp);
    }
    for (std::size_t i = 0; i < upgrades.size(); ++i) {
        // The level follows the type with no separator, so type "rarity1" at level 2 has the key
        // "rarity12". GetItemUpgrade has to build its key the same way.
        Upgrades[upgrades[i].type + std::to_string(upgrades[i].level)] = i;
        // Counts the rows of a type and does not read their level column.
        ++UpgradeLastLevel[upgrades[i].type];
    }
    for (std::size_t i = 0; i < items.size(); ++i) Items[items[i].id] = i;
    for (std::size_t i = 0; i < rooms.size(); ++i) Rooms[rooms[i].kind] = i;
    // Positions are kept in table order, and GetChest picks among them by league, so a type's rows
    // must be sorted by league.
    for (std::size_t i = 0; i < chests.size(); ++i) Chests[chests[i].type].push_back(i);
    for (std::size_t i = 0; i < bundles.size(); ++i) {
        if (bundles[i].type == BundleType::league_bundle) LeagueBundles[bundles[i].id] = i;
    }
}

void Database::SetServerClock(std::int64_t clock) { ServerClock = Convertor::LongToDateTime(clock); }
// Counts from the last reported ServerClock, so a fresh clock has to be set before this call.
void Database::UpdateSeasonEnd() { SeasonEnd = ServerClock + std::chrono::seconds{seasonLength}; }
int Database::GetSeasonTimeLeft() { return SecondsBetween(instance->ServerClock, instance->SeasonEnd); }

const playerLevelsClass& Database::LevelRow(int level) { return instance->playerLevels[instance->Levels.at(level)]; }

int Database::GetLevel(int totalXp) {
    const std::vector<int>& starts = instance->LevelExpTotal;
    // With starts of {0, 100, 250, 450}, a total of 120 lies in 100 to 249 and gives level 2. The
    // last level is left out of the loop because it has no upper bound: 900 still gives 3.
    for (int level = 1; level < GetLastPlayerLevel(); ++level) {
        if (starts[level - 1] <= totalXp && totalXp < starts[level]) return level;
    }
    return GetLastPlayerLevel();
}

// Reads by position, while LevelRow searches by the level column. The two agree only if the rows
// run from level 1 upward without gaps.
int Database::GetLevelExp(int level) { return instance->playerLevels.at(level - 1).xp; }
int Database::GetLevelExpTotal(int level) { return instance->LevelExpTotal.at(level - 1); }
int Database::GetLastPlayerLevel() { return static_cast<int>(instance->playerLevels.size()); }

int Database::GetRarityCount(ItemRarity rarity, int level) {
    switch (rarity) {
        case ItemRarity::rarity1: return LevelRow(level).rarity1_count;
        case ItemRarity::rarity2: return LevelRow(level).rarity2_count;
        case ItemRarity::rarity3: return LevelRow(level).rarity3_count;
        case ItemRarity::rarity4: return LevelRow(level).rarity4_count;
        default: return -1;
    }
}

const itemsClass& Database::GetItem(int id) {
    // FindItem is the variant for ids that may be unknown; here a null becomes an exception, so
    // the reference is always to a real row.
    if (const itemsClass* item = FindItem(id)) return *item;
    throw std::out_of_range(fmt::format("there is no item {}", id));
}

const itemsClass* Database::FindItem(int id) {
    const auto found = instance->Items.find(id);
    return found == instance->Items.end() ? nullptr : &instance->items[found->second];
}

const ItemUpgradesClass* Database::GetItemUpgrade(std::string_view key) {
    const auto found = instance->Upgrades.find(key);
    return found == instance->Upgrades.end() ? nullptr : &instance->upgrades[found->second];
}

const ItemUpgradesClass* Database::GetItemUpgrade(ItemRarity rarity, int level) {
    return GetItemUpgrade(NameOf(rarity) + std::to_string(level));
}

int Database::GetItemUpgradeLastLevel(std::string_view rarityName) {
    // This map has no transparent comparator, unlike Upgrades, so the lookup needs a real string.
    return instance->UpgradeLastLevel.at(std::string{rarityName});
}
int Database::GetItemUpgradeLastLevel(ItemRarity rarity) { return GetItemUpgradeLastLevel(NameOf(rarity)); }
const roomsClass& Database::GetRoom(RoomKind kind) { return instance->rooms[instance->Rooms.at(kind)]; }

const chestClass& Database::GetChest(ChestType type, int league) {
    // Rows for ChestShop4 begin at league 3, so league 5 reads its third row, at(2). A league
    // below the first turns into a huge unsigned index, and at() throws.
    const int firstLeague = type == ChestType::ChestShop4 ? kFirstLeagueOfChestShop4 : 1;
    return instance->chests[instance->Chests.at(type).at(league - firstLeague)];
}

const bundleClass& Database::GetLeagueBundle(int id) { return instance->bundles[instance->LeagueBundles.at(id)]; }

int Database::GetActiveLeague(int cups) {
    const std::vector<leagueClass>& rows = instance->leagues;
    for (std::size_t league = 1; league < rows.size(); ++league) {
        // Each row's requirement opens a league and the next row's closes it. With 0, 400 and
        // 1000, 500 cups give league 2. A count that fits no span gives league 1.
        if (rows[league - 1].cup_required <= cups && cups < rows[league].cup_required) return static_cast<int>(league);
    }
    return 1;
}

const leagueClass& Database::LeagueRow(int cups) { return instance->leagues.at(GetActiveLeague(cups) - 1); }
int Database::GetLeagueBonusGoldByLeague(int league) { return instance->leagues.at(league - 1).bonusGold; }
int Database::GetSingleLevelLeague(int level, int trainingLeague) {
    return rules::SingleLevelLeague(level, trainingLeague);
}

std::vector<std::string> Database::GetLeagueRarityItemNames(int league, ItemRarity rarity) {
    std::vector<std::string> names;
    for (const itemsClass& item : instance->items) {
        if (item.league_req <= league && item.rarity_type == rarity) names.push_back(item.name);
    }
    return names;
}

std::vector<itemsClass> Database::GetLeagueItems(int league) {
    std::vector<itemsClass> cards;
    for (const itemsClass& item : instance->items) {
        if (item.league_req == league && item.rarity_type != ItemRarity::none) cards.push_back(item);
    }
    return cards;
}

const heroClass& Database::GetHero(int index) { return instance->heroes.at(index); }
int Database::GetStickerPrice(int index) { return instance->stickers.at(index - 1).price; }

int Database::GetRarityPrice(ItemRarity rarity, PayType payType) {
    // The member's number is the row's position, so the table must follow the order of ItemRarity.
    // The value none is -1 and makes at() throw.
    const cardRarityClass& row = instance->rarities.at(static_cast<int>(rarity));
    return payType == PayType::Gold ? row.goldPrice : row.gemPrice;
}

Color Database::GetRarityColor(ItemRarity rarity) {
    // Answered before the table is read, because none has no row there.
    if (rarity == ItemRarity::none) return Rgb(0x7d7d7d, 200 / 255.f);
    return instance->rarities.at(static_cast<int>(rarity)).color;
}

int Database::CalculateGemBasedOnGold(int gold) { return rules::GemsForGold(gold); }
int Database::CalculateGemBasedOnTime(float secondsLeft) {
    // Whole blocks of 600 seconds are charged: 1500 seconds cost 2. Anything under 1200, even zero
    // or less, costs 1.
    return std::max(1, static_cast<int>(secondsLeft) / kSecondsPerGem);
}
const std::vector<Sprite>& Database::GetCinemaTextures() { return instance->cinemaTextures; }

}  // namespace zorvers
