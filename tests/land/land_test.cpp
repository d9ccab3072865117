/*
 * Checks how a land is laid out, shown, edited and attacked, mostly by calling its objects
 * directly and at times through the screen. The fixture loads the editor scene in a chosen mode:
 * with a land record made by the test, with the player's own land, or with one found by
 * matchmaking. The mode and the selected land are shared state that has to be set before the scene
 * loads. The tests then read the wall, the items, the panels and the player's gold.
 */
#include <gmock/gmock.h>

#include "core/data/database.h"
#include "core/data/user_data.h"
#include "core/services/loading.h"
#include "core/ui/localize_text.h"
#include "land/defense_data.h"
#include "land/editor/ui_manager_defense.h"
#include "land/enviroment_manager.h"
#include "land/item.h"
#include "land/other_defense.h"
#include "land/view_defense_ui.h"
#include "land/wall.h"
#include "platform/render/fog.h"
#include "playtest/playtest.h"
#include "run/attack.h"
#include "run/player_manager.h"

namespace zorvers {
namespace {

using testing::IsEmpty;

// Item ids as land records carry them. On the wall a platform is 5 cells wide and a saw 3, which
// the columns in the tests below rely on.
constexpr int kPlatform = 1, kPlank = 3, kSaw = 101, kPendulum = 105;

class LandTest : public testing::Test {
protected:
    void Open(PlayerMode mode) {
        Database::PlayerMode = mode;
        // The scene before may have the same name, so waiting for the name alone could end while
        // the old land is still there. Only a different wall proves that the new one has loaded.
        const Ref<Wall> before = Wall::instance;
        Loading::LoadScene("DefenseEditor");
        game.Until("a new land", [&] { return Wall::instance && Wall::instance != before; });
        game.UntilScene("DefenseEditor");
    }

    // Takes its own copy, so a test can change its record and view it again. The returned
    // reference is to the land that the scene works on, and must not be used after the next View
    // replaces it.
    attackData& View(attackData land) {
        Attack::instance->SelectedLandToAttack = std::make_shared<attackData>(std::move(land));
        Open(PlayerMode::RevengeView);
        return *Attack::instance->SelectedLandToAttack;
    }

    /// Returns the gold that the player has once the land is in view.
    int FindMatch() {
        Database::PlayerMode = PlayerMode::View;
        Loading::FindMatch();
        game.Until("ViewMode/Attack Button");
        game.UntilScene("DefenseEditor");
        return UserData::GetPlayerGold();
    }

    /// High above the player's own land.
    Item& Place(int itemId, Vec2 tile, int elixir = 0) {
        Item& item = *Wall::instance->ItemAdd(-1, elixir, itemId, tile);
        item.Load(false);
        return item;
    }

    static Vec3 CameraPosition() { return Object::FindInScene("CameraHolder")->Position(); }

    Playtest game{{.veteran = true}};
};

TEST_F(LandTest, RecordsThatCannotStandAreLeftOutOfTheLayout) {
    attackData land;
    land.UnlockedItems = {{kSaw, 99, 0}};
    land.LandItems = {
        {1, kPlatform, 10, 5, 0, ""}, {2, kPlatform, 12, 5, 0, ""},   // overlaps
        {3, kPlatform, 97, 5, 0, ""}, {4, kPlatform, 10, -1, 0, ""},  // outside
        {5, 250, 30, 5, 0, ""},       {6, 200, 30, 5, 0, ""},         // unknown, and a dead body
        {7, kSaw, 9, 6, 100000, ""},  {8, kSaw, 14, 6, 0, ""},        // only the first has its centre carried
        {9, kPendulum, 11, 1, 0, ""},
    };
    // The platform at column 10 covers 10 to 14. The saw at 9 has its centre in column 10 and
    // stays, although it overhangs; the saw at 14 has its centre in column 15 and is left out.
    View(land);
    EXPECT_EQ(Wall::instance->GetLandJson(), R"([{"i":1,"list":[{"x":10,"y":5}]},)"
                                             R"({"i":101,"l":9,"list":[{"x":9,"y":6,"b":1}]},)"
                                             R"({"i":105,"list":[{"x":11,"y":1}]}])");
    // Positions are those of an item's centre: column 10 of a wall that starts at -50, plus half
    // of the width 5, gives -37.5.
    EXPECT_EQ(Wall::instance->itemsRoot->Find("Platform")->Position(), Vec3(-37.5f, -9.5f, 0));
}

TEST_F(LandTest, BarrelsKeepTheirIndexesAndAreListedOnceAfterTheirCollection) {
    attackData land;
    land.viewSource = ViewSource::Revenge;
    land.Land.path = validationPathClass{{{1, 1}, {2.5f, 2}, {3, 3}}};
    land.Elixirs = {50, 32, 10, false, {1}};
    const userLandElixirClass& elixirs = View(land).Elixirs;
    EXPECT_EQ(elixirs.StartedElixir, 10);
    // Index 1 is the point (2.5, 2), counted from 0 along the whole path, even though (1, 1) is
    // missing from the list.
    Wall::instance->CollectRewardPath(1);
    // Reading the list changes it: a barrel just collected is listed this once and is gone from
    // the next call.
    EXPECT_EQ(Wall::instance->GetPathRewardsJson(), R"([{"x":2.5,"y":2},{"x":3,"y":3}])");
    EXPECT_EQ(Wall::instance->GetPathRewardsJson(), R"([{"x":3,"y":3}])");

    land.viewSource = ViewSource::ShareCode;
    View(land);
    EXPECT_THAT(Wall::instance->PathRewards, IsEmpty());

    land.viewSource = ViewSource::Revenge;
    // With no path to stand on, the count of barrels falls to 0 whatever the record says.
    land.Land.path = validationPathClass{};
    EXPECT_EQ(View(land).Elixirs.Barrel, 0);
}

TEST_F(LandTest, EveryLeagueShowsItsOwnSceneryAlone) {
    View({});
    EnviromentManager& manager = *EnviromentManager::Instance;
    for (int league = 1; league <= 6; ++league) {
        manager.SetEnviroment(league);
        game.Frame();
        // Leagues count from 1 and the scenery from 0, so league 1 shows index 0 and hides the
        // other five.
        for (int index = 0; index < 6; ++index) EXPECT_EQ(manager.Enviroments[index]->Active(), index + 1 == league);
    }
    manager.SetEnviroment(7);
    EXPECT_EQ(Fog::Current()->start, 370);
}

TEST_F(LandTest, DraggingNeedsTheWholeWidthAndLeavesOthersTheirCells) {
    Open(PlayerMode::Edit);
    Wall& wall = *Wall::instance;
    Item& platform = Place(kPlatform, {10, 25});
    Item& fresh = *wall.ItemAdd(-1, 0, kSaw, {10, 25});
    // Takes the saw off the grid. It shared cells with the platform, which must keep them.
    fresh.Land(false);
    EXPECT_EQ(wall.GetItem(11, 25), &platform);

    // The saw covers three columns of a platform that spans 10 to 14. At 10 and 12 it rests on it
    // wholly; at 9 and 13 one column hangs over. This is stricter than loading a record, which
    // needs just the centre carried.
    for (const auto& [column, fits] : {std::pair{9, false}, {10, true}, {12, true}, {13, false}}) {
        // A little off the exact centre, which would be column - 48.5, to show that the position
        // snaps to the nearest tile.
        fresh.Move(Vec3(column - 48.3f, 12.2f, 0));
        EXPECT_EQ(fresh.TilePosition, Vec2(column, 26));
        EXPECT_EQ(fresh.Landable, fits) << column;
    }

    // Hangs in the four rows below the platform and moves with it. The far drag therefore stops at
    // row 4, not 0, and at column 95, where five cells still fit into 100.
    Place(kPendulum, {11, 21});
    platform.Land(false);
    platform.Move({1000, -1000, 0});
    EXPECT_EQ(platform.TilePosition, Vec2(95, 4));
}

TEST_F(LandTest, APlatformIsHeldByATrapThatOverhangsIt) {
    Open(PlayerMode::Edit);
    Item &left = Place(kPlatform, {10, 25}), &right = Place(kPlank, {15, 25}), &apart = Place(kPlank, {20, 25});
    // Covers columns 13 to 15 and so rests on both neighbours, neither of which may move without
    // the other. The saw at 20 lies on a single plank, which stays free to move.
    Place(kSaw, {13, 26});
    Place(kSaw, {20, 26});
    for (Item* platform : {&left, &right, &apart}) {
        platform->CheckMovability();
        EXPECT_EQ(platform->Movable, platform == &apart);
    }
}

TEST_F(LandTest, CollectingAllSkipsDeletedTrapsAndStopsAtAFullStorage) {
    Open(PlayerMode::Edit);
    // Forgets the traps of the player's own land, so the sums below come from the saws placed
    // here.
    DefenseData::CollectableItems.clear();
    DefenseData::CollectableItemsClass.clear();
    Place(kPlatform, {10, 25});
    Place(kPlatform, {15, 25});
    Item &deleted = Place(kSaw, {10, 26}, 7), &first = Place(kSaw, {13, 26}, 20), &second = Place(kSaw, {16, 26}, 30);
    Wall::instance->ItemRemove(deleted);
    deleted.Owner().Destroy();
    // The deleted saw's 7 no longer count: 20 + 30.
    EXPECT_EQ(DefenseData::instance->trapsElixir, 50);
    game.Frame();

    // Leaves room for 5. The first saw gives 5 of its 20 and keeps 15, the second keeps its 30,
    // and 45 remain to collect.
    DefenseData::instance->collectedElixirs = static_cast<int>(UserData::Elixir.Max()) - 5;
    DefenseData::instance->AllCollect();
    EXPECT_EQ(first.itemElixir, 15);
    EXPECT_EQ(second.itemElixir, 30);
    EXPECT_EQ(UIManagerDefense::instance->TrapsElixirCount->GetText(), "45");
    EXPECT_FALSE(UIManagerDefense::instance->AllCollectButtonGO->Active());
}

TEST_F(LandTest, AMatchmadeLandGlidesIntoViewAndIsAttackedWhenTheCountdownEnds) {
    const int gold = FindMatch();
    // The camera starts far to the right and needs about five seconds to glide to its resting
    // place at -45.
    EXPECT_GT(CameraPosition().x, 30);
    game.Wait(5.2f);
    EXPECT_FLOAT_EQ(CameraPosition().x, -45);
    EXPECT_THAT(TextFaults(), IsEmpty());
    game.Drag("900 400", "600 400");
    EXPECT_GT(CameraPosition().x, -38);

    game.Until(
        "the attack", [] { return Database::PlayerMode == PlayerMode::Attack; }, 30);
    EXPECT_EQ(UserData::GetPlayerGold(), gold - Database::GetLeagueEntranceGold(UserData::GetPlayerCups()));

    game.UntilTheRunStarts();
    // Pressed too early, the button must not even ask for confirmation.
    game.Tap("SurrenderButton");
    game.Wait(0.5f);
    EXPECT_FALSE(game.Sees("\"sure_attack_surrender\""));
    game.Wait(10);
    game.Tap("SurrenderButton");
    game.Tap("\"yes\"");
    game.Until("the end", [] { return PlayerManager::CurrentSituation == PlayerSituation::Dead; });
}

TEST_F(LandTest, NextCostsGoldAndAReportedLandIsNotAttacked) {
    // The server charges for each of the two lands in view.
    const int gold = FindMatch() - 2 * Database::GetRequieredGoldForNextView(UserData::GetPlayerCups());
    const Ref<Wall> first = Wall::instance;
    game.Tap("ViewMode/Next Button");
    // The reference turns empty once its wall is destroyed, which tells that the first land has
    // gone.
    game.Until("the next land", [&] { return !first; });
    game.Tap("ViewMode/Report Button");
    game.Tap("\"yes\"");
    game.UntilGone("ViewMode/Attack Button");
    game.UntilScene("Castle", 40);
    // Two viewing fees are missing and nothing else, so no entrance gold was taken for the
    // reported land.
    EXPECT_EQ(UserData::GetPlayerGold(), gold);
}

TEST_F(LandTest, ALeaderboardLandCanOnlyBeLookedAt) {
    attackData land;
    land.viewSource = ViewSource::Leaderboard;
    land.Land.successCount = 3;
    land.Land.failCount = 1;
    View(land);
    const ViewDefenseUI& panel = *OtherDefense::instance->revengePlayerData;
    // Three successes out of four runs make 75%.
    EXPECT_EQ(panel.LandRate->GetText(), "75%");
    EXPECT_EQ(panel.MaxCup->GetText(), "_");
    game.Tap("RevengeView/Attack Button");
    game.Tap("\"ok\"");
    // Longer than the 30 seconds within which a matchmade land is attacked by itself, to show that
    // no countdown runs here.
    game.Wait(32);
    EXPECT_EQ(Database::PlayerMode, PlayerMode::RevengeView);
    game.Tap("RevengeView/Castle Button");
    game.UntilScene("Castle");
}

}  // namespace
}  // namespace zorvers
