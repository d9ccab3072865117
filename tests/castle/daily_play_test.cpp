/*
 * Plays longer stretches of the game from end to end: winning attacks, filling quests, opening
 * chests, upgrading a trap and following the cup road. The attacks come from the AttackJourney
 * base, and the fixture adds ways to tap through dialogs and return to the castle. Several tests
 * end by restarting the game and comparing gold, gems and keys, so a gain that only the client
 * counted is caught.
 */
#include <gmock/gmock.h>

#include "castle/castle.h"
#include "castle/cup_road_map.h"
#include "castle/levelup.h"
#include "land/traps/enemy.h"
#include "land/wall.h"
#include "platform/storage/preferences.h"
#include "platform/ui/image.h"
#include "rewards/dialog_open_chest.h"
#include "run/attack_journey.h"
#include "run/dead_body.h"
#include "support/journey.h"

namespace zorvers {
namespace {

class DailyPlay : public AttackJourney {
protected:
    static auto Purse() { return std::tuple{UserData::GetPlayerGold(), UserData::GetPlayerGem(), UserData::Key()}; }

    /// Taps whichever of `ways` shows, or else the bare screen, until `done`.
    void TapOnUntil(std::initializer_list<const char*> ways, const std::function<bool()>& done) {
        // The wait stands in the loop's step, so done is asked again 0.4 seconds after each tap.
        // The limit allows about 80 seconds. A failed assertion leaves this helper only, and the
        // calling test goes on.
        for (int taps = 0; !done(); game.Wait(0.4f)) {
            ASSERT_LT(++taps, 200) << DescribeUi();
            Vec2 place{640, 20};
            // The search does not stop at the first match, so the last way that shows without an
            // obstacle wins. Put the one to prefer at the end of the list.
            for (const char* way : ways) {
                if (const auto found = Look(way); !found.empty() && found[0].obstacle.empty())
                    place = found[0].position;
            }
            game.TapAt(place);
        }
    }
    void LeaveResult() {
        TapOnUntil({"DoneButton", "CancleButton", "DialogFinishAttack/BackButton", "OpenChestButton", "MainButton"},
                   [] { return Loading::IsFaded(); });
        game.UntilScene("Castle");
        game.Wait(7);
    }
    void OpenQuestChest(const char* full) {
        const int gold = UserData::GetPlayerGold();
        game.Tap(full);
        game.Wait(1);
        ASSERT_TRUE(DialogOpenChest::OpenChestGO()->Active());
        // With no ways given, each tap lands on the bare screen, which moves the chest's reveal
        // along until it closes.
        TapOnUntil({}, [] { return !DialogOpenChest::OpenChestGO()->Active(); });
        EXPECT_GT(UserData::GetPlayerGold(), gold);
        // The full quest must be gone, so that the same chest cannot be opened twice.
        EXPECT_FALSE(game.Sees(full));
        ExpectTheSameAfterARestart();
    }
    void ExpectTheSameAfterARestart() {
        // Gains still flying are not in the purse yet; reading it too early would make the restart
        // seem to add something.
        game.Wait(3);
        const auto before = Purse();
        game.Restart();
        EXPECT_EQ(Purse(), before);
    }
};

TEST_F(DailyPlay, WonStarsFillTheirQuestAndSpentKeysGrowBack) {
    for (const std::string& defender : Defenders(6)) {
        Win(defender);
        LeaveResult();
        // Stops at the first win that fills the quest. If six wins are not enough, OpenQuestChest
        // fails to find its target.
        if (game.Sees("\"10 / 10\"")) break;
    }
    OpenQuestChest("\"10 / 10\"");

    // With no keys spent, the check on regrowth below would pass without proving anything.
    ASSERT_LT(UserData::Key(), Attack::KeysCapacity);
    game.SkipTime(24 * 3600);
    game.Restart();
    game.Tap("Chest Room/Collect");
    game.Wait(3);
    EXPECT_EQ(UserData::Key(), Attack::KeysCapacity);
    ExpectTheSameAfterARestart();
}

TEST_F(DailyPlay, FallenRaidersAreCollectedOnTheLandAndFillTheirQuest) {
    const std::string owner = Defenders(1)[0];
    // Three players fall on the same land, one for each step of the quest that ends at 3 / 3.
    for (const char* raider : {"first", "second", "third"}) {
        game.Restart(raider);
        SearchFor(owner);
        StartAttack();
        Run(0.9f);
        Surrender();
        LeaveResult();
        game.SkipTime(3600);
    }
    game.Restart("player");
    game.Wait(3);
    // The button comes last and so has precedence, but while the notifications cover it, their
    // Close is tapped instead.
    TapOnUntil({"Notifications/Close", "ZorvCenterButton"}, [&] { return game.Sees("\"3/20\""); });
    game.Run("tap DefenseButton\nuntil scene DefenseEditor\nwait 5");
    Preferences::SetInt("sanad", 1);
    for (int body = 0; body < 3; ++body) game.Run("tap DeadBody\nwait 2");
    game.Run("tap BackToCastleButton\ntap \"yes\"\nuntil scene Castle\nwait 7");
    OpenQuestChest("\"3 / 3\"");
}

TEST_F(DailyPlay, AnUpgradeThatCrossesALevelOpensTheLevelUp) {
    const int level = UserData::GetPlayerLevel();
    // Stops one point short of the level's experience, so that the upgrade itself has to cross it.
    UserData::instance->GainExp(Database::GetLevelExp(level) - 1, false);
    game.Run("wait 4\ntap Witch Room\ntap Command1\ntap Unlocked/Saw\ntap UpgradeButton");
    TapOnUntil({}, [&] { return Levelup::instance->Owner().Active(); });
    EXPECT_EQ(UserData::GetPlayerLevel(), level + 1);
}

TEST_F(DailyPlay, TheRevealOfARoadRewardLeadsBackToTheRoad) {
    // The road index names the reward to tap. The map gives way to the reveal, and the taps after
    // it must bring the map back.
    game.Run(fmt::format("tap Cup Holder\ntap reward_{}\nuntil gone CupRoadMap", UserData::GetRoadIndex()));
    TapOnUntil({}, [&] { return game.Sees("CupRoadMap"); });
    game.Run("wait 1\ntap CupRoadMap/Close\ntap ZorvCenterButton\nuntil FindMatch");
    ExpectTheSameAfterARestart();
}

TEST_F(DailyPlay, TheTrapThatKilledTheHeroShowsOnTheRoadsProfile) {
    // A land with a saw on a ledge above the gate, proved by a run.
    const std::string builder = UserData::GetPlayerName();
    BuildAndProveASawLand(game);

    // The map opens before its profile has arrived, and the hidden indicator marks the arrival.
    const auto profileShown = [] { return !CupRoadMap::instance->ConnectingIndicator->Active(); };
    game.Restart("raider");
    game.Tap("Cup Holder");
    game.Until("the profile", profileShown);
    EXPECT_TRUE(CupRoadMap::instance->QuestionMarks[0]->Owner().Active());
    game.Run("tap CupRoadMap/Close\nwait 1");

    SearchFor(builder);
    StartAttack();
    Ref<Enemy> saw;
    for (const Ref<Enemy>& trap : Wall::instance->itemsRoot->GetAllInChildren<Enemy>()) {
        if (Database::GetItem(trap->itemID).name == "Saw") saw = trap;
    }
    ASSERT_TRUE(saw);
    // The saw strikes directly, so there is no doubt which trap killed the hero. It strikes every
    // half second until the hero is no longer alive, for at most about 100 seconds.
    for (int hits = 0; Is(PlayerSituation::Alive); game.Wait(0.5f)) {
        ASSERT_LT(++hits, 200);
        saw->HitPlayer();
    }
    LeaveResult();

    game.Tap("Cup Holder");
    game.Until("the profile", profileShown);
    EXPECT_EQ(CupRoadMap::instance->DeathCauses[0]->sprite.Path(), Database::GetItemIcon("Saw").Path());
    // One kind of trap has killed so far, so the first place is revealed and the second keeps its
    // question mark.
    EXPECT_FALSE(CupRoadMap::instance->QuestionMarks[0]->Owner().Active());
    EXPECT_TRUE(CupRoadMap::instance->QuestionMarks[1]->Owner().Active());
}

}  // namespace
}  // namespace zorvers
