// The tables as a player meets them: every trap can be won, every kind of reward occurs, and the prices leave a way
// to play on.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

namespace zorvers {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

Json Table(std::string_view name) {
    // The link names the running binary, so the tables are found beside it whatever the working
    // directory is; this path exists on Linux.
    const fs::path assets = fs::read_symlink("/proc/self/exe").parent_path() / "assets";
    std::ifstream in{assets / "tables" / name};
    // A file that could not be opened reads as empty input, which the parser rejects with an
    // exception, so a missing table fails the test.
    return Json::parse(in);
}

// GoogleTest builds a new fixture for each test, so the tables are read again every time and no
// test sees another's changes.
class TableReachTest : public testing::Test {
protected:
    Json items = Table("items.json")["items"];
    Json chests = Table("chests.json");
    Json road = Table("road.json")["cup_road"];
    Json levels = Table("levels.json")["playerLevels"];
    Json leagues = Table("leagues.json")["leagues"];
    Json cards = Table("cards.json");
    Json settings = Table("settings.json");

    // Drops the six letters of "rarity", so "rarity3" gives 3. An item marked "none" is too short
    // for the cut and would throw, so callers skip it first.
    int Rarity(const Json& item) const { return std::stoi(item["rarity_type"].get<std::string>().substr(6)); }

    /// Whether some chest of the league can hold a card of the rarity.
    bool ChestsHold(int rarity, int league) const {
        for (const Json& chest : chests["chests"]) {
            if (chest["league"] != league) continue;
            // Indexing a const Json needs the key to exist, and this one is read before the test
            // for rarity 1, so rarity 1 needs its column too.
            const int guaranteed = chest[fmt::format("garantee{}", rarity)];
            // Rarity 1 counts as held by any chest of the league; a higher one needs a guaranteed
            // card or a chance count above zero.
            if (rarity == 1 || guaranteed > 0 || chest[fmt::format("chance{}count", rarity)] > 0) return true;
        }
        return false;
    }

    // The reference points into the fixture's chests and lasts as long as they do. A missing row
    // throws, which fails the test instead of comparing against a made-up price.
    const Json& Chest(std::string_view type, int league) const {
        for (const Json& chest : chests["chests"])
            if (chest["type"] == type && chest["league"] == league) return chest;
        throw std::runtime_error{fmt::format("no chest {} in league {}", type, league)};
    }

    // The level is the one that the upgrade leads to, not the one it starts from.
    int Upgrade(int rarity, int level, std::string_view what) const {
        for (const Json& row : cards["itemUpgrades"])
            if (row["type"] == fmt::format("rarity{}", rarity) && row["level"] == level) return row[what];
        throw std::runtime_error{fmt::format("no upgrade of rarity {} to level {}", rarity, level)};
    }
};

TEST_F(TableReachTest, EveryTrapCanBeWonAndPlaced) {
    std::set<int> onTheRoad;
    // The detail is turned into a number for "Item" rows alone, where it holds a trap's id as
    // text.
    for (const Json& row : road)
        if (row["type"] == "Item") onTheRoad.insert(std::stoi(row["detail"].get<std::string>()));
    for (const Json& item : items) {
        if (item["rarity_type"] == "none") continue;
        const int rarity = Rarity(item);
        bool won = onTheRoad.contains(item["id"].get<int>());
        // A requirement of 0 starts at league 1. With five leagues and a requirement of 3, leagues
        // 3, 4 and 5 are tried; a requirement past the last leaves only the road.
        for (int league = std::max(1, item["league_req"].get<int>()); league <= std::ssize(leagues); ++league)
            won = won || ChestsHold(rarity, league);
        EXPECT_TRUE(won) << item["name"] << " is in no chest of a league that it may appear in, nor on the road";
        const bool placeable = std::ranges::any_of(
            levels, [&](const Json& level) { return level[fmt::format("rarity{}_count", rarity)] > 0; });
        EXPECT_TRUE(placeable) << item["name"] << ": no player level lets a trap of its rarity be placed";
    }
}

TEST_F(TableReachTest, TheRoadHoldsEveryKindOfReward) {
    std::set<std::string> kinds;
    // Collected as a set, so repeated kinds do no harm, and a kind missing from the list below
    // passes unnoticed.
    for (const Json& row : road) kinds.insert(row["type"]);
    for (const char* kind :
         {"Gem", "Gold", "Item", "Chest", "Character", "Room", "league", "Quests", "GlobalChat", "Season", "Training"})
        EXPECT_TRUE(kinds.contains(kind)) << kind;
}

TEST_F(TableReachTest, AfterTheTutorialAnAttackIsAffordable) {
    // The tutorial builds trap 101 and upgrades it twice and another trap of its rarity once; its chests' gold is
    // left out, as a margin.
    int gold = settings["new_account"]["gold"];
    for (const Json& item : items)
        if (item["id"] == 101) gold -= item["build_price"].get<int>();
    // Both traps reach level 2 and one goes on to level 3: at costs of 50 and 100 that takes 2 *
    // 50 + 100 = 200 gold.
    gold -= 2 * Upgrade(1, 2, "upgrade_cost") + Upgrade(1, 3, "upgrade_cost");
    EXPECT_GE(gold, leagues[0]["entrance"].get<int>());
    EXPECT_GE(settings["new_account"]["keys"].get<int>(), 1);
}

TEST_F(TableReachTest, ABrokePlayerCanEarnAnAttackInEveryLeague) {
    for (int league = 1; league <= std::ssize(leagues); ++league) {
        // Leagues count from 1 but the array from 0, so league 1 is read at index 0.
        const int entrance = leagues[league - 1]["entrance"];
        SCOPED_TRACE(fmt::format("league {}", league));
        EXPECT_GE(leagues[league - 1]["wheel_gold"].get<int>(), entrance) << "the wheel";
        // Each source must cover the entrance by itself; their gold is not added up.
        EXPECT_GE(Chest("ChestDaily", league)["gold"].get<int>(), entrance) << "the daily chest";
        EXPECT_GE(Chest("Single", league)["gold"].get<int>(), entrance) << "a single level's chest";
    }
}

}  // namespace
}  // namespace zorvers
