/*
 * Plays the single levels with a real hero, steered by an autopilot, by held keys or by being
 * moved into a pit. Enter brings each test to the moment when the hero can be controlled, and the
 * other helpers start from there. The tests check that the levels can be won, that the run waits
 * behind menus and dialogs, and that time and falls cost what they should. Retry and health are
 * static state that outlives a scene, so Enter sets the health anew.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/data/database.h"
#include "core/data/user_data.h"
#include "core/services/audio_manager.h"
#include "core/services/loading.h"
#include "platform/render/camera.h"
#include "playtest/playtest.h"
#include "run/attack.h"
#include "run/hero_layout.h"
#include "run/player_health_manager.h"
#include "run/player_manager.h"
#include "run/timer_system.h"
#include "support/autopilot.h"

namespace zorvers {
namespace {

using Controls = Autopilot::Controls;

/// The hero in the real single levels.
class HeroRunTest : public testing::Test {
protected:
    static bool Is(PlayerSituation phase) { return PlayerManager::CurrentSituation == phase; }
    static Vec3 At() { return PlayerController::instance->Owner().Position(); }
    static double Health() { return PlayerHealthManager::instance->Health.Target(); }

    // Can be called again within a test, from a level that has just ended.
    void Enter(int level) {
        Attack::SetSingleLevelCode(level);
        // Cleared first, so that the wait below sees the new land and not the last one. The
        // scene's name alone would not tell them apart, as both levels use the same scene.
        Attack::instance->SelectedLandToAttack = nullptr;
        Database::PlayerMode = PlayerMode::SinglePlayView;
        Loading::LoadScene("DefenseEditor");
        game.Until("the level", [] { return Attack::instance->SelectedLandToAttack != nullptr; });
        game.UntilScene("DefenseEditor");
        // Full health for every level, so that hits taken in one do not weaken the hero in the
        // next.
        Attack::PlayerCurrentHealth = Database::GetPlayerHealth(UserData::Level());
        Attack::instance->AttackSingleMode();
        game.Until("the end of the entrance", [] { return Is(PlayerSituation::Alive); });
    }

    // Must be called right after the entrance or a retry, as it expects the hero at the entry
    // point.
    void RunToTheBank(Controls controls) {
        EXPECT_NEAR(At().x, kEntryPoint.x, 0.2f);
        Autopilot pilot{controls};
        // At most 1800 frames, so a hero who is stuck fails the test instead of hanging it. A
        // death ends the loop too and is caught by the check for End.
        for (int frame = 0; frame < 1800 && Is(PlayerSituation::Alive); ++frame) {
            pilot.Step();
            game.Frame();
            // The middle of the hero, not his feet, has to stay within 15 to 85 percent of the
            // view both ways.
            const Vec3 seen = Camera::Main()->WorldToViewport(At() + kUp * kHeroCenterY);
            ASSERT_TRUE((Rect{Vec2{0.15f}, Vec2{0.85f}}.Contains(seen))) << "out of view at x " << At().x;
        }
        // Keys or touches still held would carry over into the next level.
        pilot.LetGo();
        ASSERT_TRUE(Is(PlayerSituation::End)) << "stuck at " << At().x << ", " << At().y;
        game.Wait(6);
    }

    /// Nothing moves for a while: not the hero that the player steers, the clock or the health.
    void StillBehind(const char* what) {
        SCOPED_TRACE(what);
        const Vec3 at = At();
        const int passed = TimerSystem::GetTimePassed();
        const double health = Health();
        game.Wait(3);
        EXPECT_EQ(At(), at);
        EXPECT_EQ(TimerSystem::GetTimePassed(), passed);
        EXPECT_EQ(Health(), health);
    }

    // The caller must be holding the right key, with free ground ahead of the hero.
    void MovesAgain() {
        const Vec3 at = At();
        game.Wait(0.5f);
        EXPECT_GT(At().x, at.x + 1);
    }

    Playtest game{{.veteran = true}};
};

TEST_F(HeroRunTest, TheFirstLevelsCanBeWonByKeysAndByTouches) {
    for (const int level : {1, 2, 3}) {
        for (const Controls controls : {Controls::Keys, Controls::Touches}) {
            SCOPED_TRACE(testing::Message{} << "level " << level << " by " << NameOf(controls));
            Enter(level);
            // A fatal failure inside a helper only leaves that helper; this macro makes it end the
            // test as well.
            ASSERT_NO_FATAL_FAILURE(RunToTheBank(controls));
        }
    }
}

TEST_F(HeroRunTest, TheMenuSwitchesTheSoundAndTheMusicWithoutMovingTheHero) {
    Enter(1);
    EXPECT_FALSE(game.Sees("InGameMenu"));
    game.Tap("InGameMenuButton");
    const Vec3 start = At();
    game.Tap("InGameMenu/Musics/Switch");
    EXPECT_TRUE(AudioManager::IsMusicMute());
    EXPECT_FALSE(AudioManager::IsAudioMute());
    // One "off" in view means that only the music's switch shows it.
    EXPECT_EQ(Look("\"off\"").size(), 1u);
    // Two taps, off and on again, so that the music is once more the only thing muted when the
    // menu is reopened.
    for (const bool mute : {true, false}) {
        game.Tap("InGameMenu/Vfx/Switch");
        EXPECT_EQ(AudioManager::IsAudioMute(), mute);
    }
    EXPECT_EQ(At(), start) << "a touch on the menu moved the hero";

    game.Tap("InGameMenuButton");
    EXPECT_FALSE(game.Sees("InGameMenu"));
    game.Tap("InGameMenuButton");
    EXPECT_EQ(Look("\"off\"").size(), 1u) << "the menu forgot that the music is off";
}

// Back opens the run's menu, and while it or a dialog covers the run, the hero, the traps and the clock all wait.
TEST_F(HeroRunTest, BackOpensTheMenuAndNothingMovesBehindItOrADialog) {
    Enter(1);
    // The key stays down while the menu is open, so the hero would run if the menu did not hold
    // him.
    game.HoldKey(Key::Right);

    game.PressKey(Key::Escape);
    ASSERT_TRUE(game.Sees("InGameMenu"));
    StillBehind("the menu");
    game.PressKey(Key::Escape);
    EXPECT_FALSE(game.Sees("InGameMenu"));
    MovesAgain();

    // The surrender button is armed a while after the start.
    game.ReleaseKey(Key::Right);
    game.Wait(10);
    game.Tap("SurrenderButton");
    game.HoldKey(Key::Left);
    StillBehind("the surrender dialog");
    game.Tap("\"no\"");
    game.ReleaseKey(Key::Left);
    game.HoldKey(Key::Right);
    MovesAgain();
    EXPECT_TRUE(Is(PlayerSituation::Alive));
}

// Closing a dialog lets go only of what that dialog held: the menu under it still holds the run.
TEST_F(HeroRunTest, ADialogClosedOverTheMenuLeavesTheRunStillUntilTheMenuCloses) {
    Enter(1);
    game.Wait(10);
    game.HoldKey(Key::Right);
    game.Tap("InGameMenuButton");
    game.Tap("SurrenderButton");
    game.Tap("\"no\"");
    game.UntilGone("\"no\"");
    ASSERT_TRUE(game.Sees("InGameMenu"));
    // The menu and the dialog each held the run, and only the dialog has let go.
    StillBehind("the menu, after the dialog over it closed");
    game.Tap("InGameMenuButton");
    MovesAgain();
}

TEST_F(HeroRunTest, OnceTheTimeIsOverItHurtsUntilTheHeroDrops) {
    Enter(1);
    const double full = Health();
    const int damage = Database::GetLeagueTimeDamage(UserData::GetPlayerCups());
    // A clock of 2 seconds replaces the level's own. Nothing is lost at 1.9, one damage at 2.2,
    // and a second one an interval later.
    TimerSystem::instance->StartTimer(2);
    game.Wait(1.9f);
    EXPECT_EQ(Health(), full);
    game.Wait(0.3f);
    EXPECT_EQ(Health(), full - damage);
    EXPECT_TRUE(game.Sees(fmt::format("\"-{}\"", damage)));
    game.Wait(static_cast<float>(Attack::TimeDamageInterval));
    EXPECT_EQ(Health(), full - 2 * damage);

    game.Until(
        "death", [] { return Is(PlayerSituation::Dead); }, 300);
    ASSERT_TRUE(PlayerManager::ragdoll);
    // Keeps hold of the first ragdoll, since a second death would put another in its place.
    const auto ragdoll = PlayerManager::ragdoll;
    PlayerHealthManager::instance->OnSurrender();
    EXPECT_TRUE(PlayerManager::ragdoll == ragdoll) << "a late surrender killed the hero again";
}

TEST_F(HeroRunTest, FallsKillInTheEndAndEveryRetryStartsAfresh) {
    Enter(1);
    const double full = Health();
    for (int life = 0; life < 2; ++life) {
        // One fall takes only part of the health, so it is repeated until the hero dies, at most
        // 20 times.
        for (int fall = 0; fall < 20 && Is(PlayerSituation::Alive); ++fall) {
            PlayerController::instance->Owner().SetPosition({0, kDeadZoneTopY + 1, 0});
            game.Wait(0.4f);
        }
        ASSERT_TRUE(Is(PlayerSituation::Dead));
        EXPECT_FALSE(PlayerController::instance->Owner().Active());

        // The flag is raised before the retry is asked for, and the new run has to lower it again.
        PlayerController::retry = true;
        PlayerManager::instance->PlayerRetryAfterActions(Database::PlayerMode);
        game.Wait(0.7f);
        EXPECT_FALSE(PlayerController::retry);
        EXPECT_EQ(Health(), full);
    }
    // A full run after two deaths shows that the retried level can still be won.
    RunToTheBank(Controls::Keys);
}

/// What a fall costs rises where the player looks: over the hero put back on his ledge, or at the foot of the view for
/// the fall that kills him, never down where he fell.
TEST_F(HeroRunTest, EveryFallShowsItsCostInView) {
    Enter(1);
    const std::string cost = fmt::format(
        "\"-{}\"",
        RoundToInt(Attack::DeadzoneDamageMultiplier * static_cast<float>(PlayerHealthManager::instance->Health.Max())));
    for (int fall = 0; fall < 20 && Is(PlayerSituation::Alive); ++fall) {
        SCOPED_TRACE(fall);
        // The last fall's label must be gone first, or the wait below would find it and miss a
        // fall that shows nothing.
        game.UntilGone(cost, 5);
        PlayerController::instance->Owner().SetPosition({0, kDeadZoneTopY + 1, 0});
        game.Until(cost, 1);
    }
    EXPECT_TRUE(Is(PlayerSituation::Dead));
}

TEST_F(HeroRunTest, ARetryLeftOverFromAnotherSceneDoesNotHoldUpTheRun) {
    // The flag is static and survives the change of scene. Enter returns only once the hero is
    // alive, so a run held up by it would fail there.
    PlayerController::retry = true;
    Enter(1);
    EXPECT_NEAR(At().x, kEntryPoint.x, 0.2f);
}

}  // namespace
}  // namespace zorvers
