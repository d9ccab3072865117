/*
 * Drives a veteran player's game through the cup road, the card room, the level-up panel, the
 * rating prompt and the attack screen. Tests set UserData or Preferences directly, open a screen
 * with its Show call or a tap, and compare what the singletons hold with what is drawn. A Show or
 * reload has to follow the change it should display. Several tests restart the game, which
 * separates what was stored from what merely stood on the screen.
 */
#include <gmock/gmock.h>

#include "castle/castle.h"
#include "castle/cup_road_map.h"
#include "castle/levelup.h"
#include "castle/witch.h"
#include "castle/zorv_center.h"
#include "core/data/database.h"
#include "core/data/user_data.h"
#include "platform/storage/preferences.h"
#include "platform/ui/canvas.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "playtest/playtest.h"
#include "run/attack.h"
#include "run/player_manager.h"
#include "shop_social/dialog_rate.h"
#include "support/journey.h"

namespace zorvers {
namespace {

using testing::IsEmpty;

class ProgressionTest : public testing::Test {
protected:
    // The fixture is built anew for each test, and this member before the test body, so a body may
    // use the singletons from its first line.
    Playtest game{{.veteran = true}};
};

TEST_F(ProgressionTest, ARoadRewardIsGrantedOnceHoweverFastItIsTapped) {
    const int index = UserData::GetRoadIndex(), gems = UserData::GetPlayerGem();
    // A copy, since it is still read after the restart below.
    const cupRoadItemClass reward = Database::instance->cupRoadItems.at(index);
    ASSERT_EQ(reward.type, RoadMapItemType::Gem);
    CupRoadMap::Show();
    game.Wait(0.5f);
    EXPECT_THAT(TextFaults(), IsEmpty());
    // Each reward passed adds 600 to the slider: with two passed it would stand at 1260.
    EXPECT_EQ(CupRoadMap::instance->HighestCupProgress->Value(), 600 * index + 60);

    const Vec2 place = Look(fmt::format("reward_{}", index)).at(0).position;
    // Both fingers are down before either lifts, and no frame runs in between, so the second tap
    // arrives before the game can react to the first.
    for (const int finger : {0, 1}) InputFeed::Press(finger, place);
    for (const int finger : {0, 1}) InputFeed::Release(finger, place);
    game.Wait(1);
    EXPECT_EQ(UserData::GetPlayerGem(), gems + reward.amount);
    // A second grant on the server's side alone would show up here, as gems + 2 * amount.
    game.Restart();
    EXPECT_EQ(UserData::GetPlayerGem(), gems + reward.amount);
    EXPECT_EQ(UserData::GetRoadIndex(), index + 1);
}

TEST_F(ProgressionTest, TheCardRoomRemembersItsOrderAndTakesInANewTrap) {
    Witch::Show();
    // The restart makes the chosen order come from storage rather than from the open room.
    game.Run("tap Sort\nrestart");
    const itemUnlockClass last = UserData::instance->unlockedItems.back();
    // Taking one trap away from the player gives the locked group its single card.
    UserData::instance->unlockedItems.pop_back();
    Witch::Show();
    game.Until("\"sort_by_rarity\"");
    std::vector<ItemRarity> rarities;
    // A card's object bears its trap's name, which leads to the rarity in the item table. Equal
    // neighbours still count as sorted.
    for (const Ref<Object>& card : Witch::instance->UnlockedGroup->Children())
        rarities.push_back(std::ranges::find(Database::instance->items, card->name, &itemsClass::name)->rarity_type);
    EXPECT_TRUE(std::ranges::is_sorted(rarities));
    EXPECT_EQ(Witch::instance->LockedGroup->Children().size(), 1u);

    game.Run("key Back\nuntil gone Sort");
    EXPECT_FALSE(Castle::isModalShow);
    // Cards for a trap the player lacks must unlock it. No frame runs between Show and the check,
    // so Show itself has to sort the cards into their groups.
    UserData::instance->GainCards({last});
    Witch::Show();
    EXPECT_TRUE(Witch::instance->LockedGroup->Children().empty());
}

TEST_F(ProgressionTest, ALevelUpCountsOrIsSkippedAndTheLastLevelIsComparedWithItself) {
    Levelup::Show(2);
    // The tap comes while the numbers still count, and the row must then hold its final text at
    // once.
    game.Run("wait 0.5\ntap TapToSkip");
    EXPECT_EQ(Levelup::instance->rowTexts[Levelup::kHealth]->GetText(), "130<color=#2CDB00FF> +30</color>");
    game.Run("tap Levelup/Close\nuntil gone Levelup");

    Levelup::Show(3);
    // Nobody taps this time: the close button has to appear when the count ends by itself.
    game.Until("Levelup/Close");
    UserData::SetLevel(Database::GetLastPlayerLevel());
    Levelup::Show(-1);
    EXPECT_EQ(Levelup::instance->NextLevel->GetText(), Levelup::instance->CurrentLevel->GetText());
}

TEST_F(ProgressionTest, ARatingIsAskedForAfterALevelUpAndAfterTheTutorialButNotAfterALook) {
    // Reads the dialog's state at the moment of the call. The dialog's instance exists while it is
    // hidden, so inactive means that nobody is asked.
    const auto asks = [] { return DialogRate::instance->Owner().Active(); };
    game.Run("wait 2\ntap XP Holder\nuntil Levelup/Close\nwait 1\ntap Levelup/Close\nuntil gone Levelup\nwait 1");
    EXPECT_FALSE(asks()) << "after looking at the next level";

    Levelup::Show(2);
    game.Run("wait 0.5\ntap TapToSkip\nuntil Levelup/Close\ntap Levelup/Close\nwait 1");
    EXPECT_TRUE(asks()) << "after a level-up";
    game.Run("tap DialogRate/Panel/Close\nwait 1");

    // A flag that works once: entering the castle asks for the rating and erases the flag, so a
    // later entry does not ask on its account.
    Preferences::SetInt("show_rate_end_tutorial", 1);
    ReenterCastle(game);
    game.Wait(2);
    EXPECT_TRUE(asks()) << "after the tutorial";
    EXPECT_FALSE(Preferences::Has("show_rate_end_tutorial"));
    game.Run("tap DialogRate/Panel/Close\nwait 1");

    // The steps below match those of the earlier level-up that did ask, so the stored rating makes
    // the difference.
    Preferences::SetInt("Rated", 1);
    Levelup::Show(3);
    game.Run("wait 0.5\ntap TapToSkip\nuntil Levelup/Close\ntap Levelup/Close\nwait 1");
    EXPECT_FALSE(asks()) << "after a rating";
}

TEST_F(ProgressionTest, TheAttackScreenChecksCodesAndLevelsAndCopesWithAFinishedStory) {
    // With the story at 23, the tab must still offer level 22's attack button.
    UserData::instance->currentSingleLevel = 23;
    game.Run(
        "tap ZorvCenterButton\ntap SharedCode\ntype land\ntap SharedCodeAttack\nuntil \"not_valid_code\"\ntap \"ok\"");
    game.Run("tap SingleTab\nuntil 22/SingleAttackButton\nrestart");

    game.Run("tap ZorvCenterButton\ntap SingleTab\ntap Levels/3\nwait 0.2");
    EXPECT_GT(ZorvCenter::Instance->TrapsHolder->ChildCount(), 1);
    // Called by hand to stand for a late second reply with a single trap. The count must come to 2
    // whatever the first reply had put there.
    ZorvCenter::Instance->ShowSingleLevelInfo({{101, 0}}, 100);
    game.Frame();
    EXPECT_EQ(ZorvCenter::Instance->TrapsHolder->ChildCount(), 2) << "a second reply replaces the icons of the first";

    game.Run("tap SingleAttackButton\nwait 0.5\ntap \"attack\"\nuntil scene DefenseEditor");
    EXPECT_EQ(Database::PlayerMode, PlayerMode::SinglePlayView);
}

TEST_F(ProgressionTest, AFriendsCodeLeadsToAFriendlyRunOfTheirLand) {
    // Name and code are read before the restart, because UserData describes the visitor
    // afterwards. The visitor's keys are read after it for the same reason.
    const std::string friendName = UserData::GetPlayerName();
    const int code = UserData::GetLandCode();
    game.Restart("visitor");
    const int keys = UserData::Key();
    game.Run(fmt::format("tap ZorvCenterButton\ntap SharedCode\ntype land {}\ntap SharedCodeAttack", code));
    game.Run("tap ElixirToHealth/CodeAttack\nuntil scene DefenseEditor");
    const attackData& land = *Attack::instance->SelectedLandToAttack;
    EXPECT_EQ(land.User.name, friendName);
    EXPECT_EQ(land.viewSource, ViewSource::ShareCode);
    game.Tap("RevengeView/Attack Button");
    game.UntilTheRunStarts();
    EXPECT_EQ(UserData::Key(), keys) << "a friendly run costs no key";
}

// A player who reached a league at 80 cups and fell back below it: the gold bar and its marker stop short of that
// league's board, and reach its middle once the cups are back at 80.
TEST_F(ProgressionTest, TheRoadsBarsStopWhereThePlayersCupsStand) {
    // The highest cups stay at 80 while the current cups vary below, so bars that followed the
    // highest count would fail for 72, 1 and 79.
    UserData::instance->highestCup = 80;
    UserData::instance->roadIndex = 2;
    CupRoadMap::Show();
    game.Wait(0.5f);
    const CupRoadMap& road = *CupRoadMap::instance;
    // Measures the board anew for each count, since the map scrolls and an earlier rectangle would
    // be out of date.
    const auto board = [&](const char* item) {
        return Canvas::ScreenRect(*road.ItemsRoot->Find(item)->Find("Milestone"));
    };
    // Ties the literal 80 used below to the table's second reward.
    ASSERT_EQ(Database::instance->cupRoadItems.at(1).cupsRequired, 80);
    for (const int cups : {72, 1, 79, 80}) {
        SCOPED_TRACE(cups);
        UserData::Cups.ChangeTo(static_cast<float>(cups));
        CupRoadMap::instance->ReloadMap();
        game.Tap("ToCups");
        game.Wait(1);
        const Rect start = board("league_0"), league = board("league_1");
        const float goldEnd = Canvas::ScreenRect(*road.CupIndicator->Parent()).max.x;
        const float marker = Canvas::ScreenRect(*road.CupIndicator).Center().x;
        EXPECT_EQ(road.CupIndicator->Child(0).Get<Text>()->GetText(), std::to_string(cups));
        if (cups < 80) {
            EXPECT_GT(goldEnd, start.max.x);
            EXPECT_LT(goldEnd, league.min.x) << "the gold bar runs under the board of 80";
            EXPECT_LT(marker, league.min.x) << "the marker stands under the board of 80";
        } else {
            // Within the fill's own rim.
            EXPECT_NEAR(goldEnd, league.Center().x, 4);
        }
    }
}

}  // namespace
}  // namespace zorvers
