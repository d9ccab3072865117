#include <gmock/gmock.h>

#include "land/editor/ui_manager_defense.h"
#include "platform/render/camera.h"
#include "platform/scene/scenes.h"
#include "platform/scene/templates.h"
#include "platform/scene/time.h"
#include "platform/storage/preferences.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "rewards/dialog_finish_attack.h"
#include "run/player_controller.h"
#include "run/player_manager.h"
#include "run/timer_system.h"
#include "support/autopilot.h"
#include "tutorial/guides_fixture.h"
#include "tutorial/tutorial_helper.h"

namespace zorvers {
namespace {

TEST(RunHintsTest, TheFirstRunStartsFromTheHeldDeviceAndHintsAtTheJump) {
    GuidedGame guided{TutorialStates::FirstAttack, 1, 1, "DefenseEditor"};
    Playtest& game = guided.game;
    game.Until("HoldingButton", 40);
    // The picture narrows into a frame, and the button to start comes after 3 s.
    game.Until(
        "the framed picture", [] { return Camera::Main()->viewport.min.y > 0.07f; }, 5);
    EXPECT_FALSE(PlayerManager::CurrentSituation == PlayerSituation::Alive);
    game.Tap("HoldingButton");
    game.UntilTheRunStarts(10);
    game.Wait(1.2f);
    EXPECT_NEAR(Camera::Main()->viewport.min.y, 0, 1e-3);
    // Left alone, the hero gets the stick's hint, in the words of the keys on a desktop; running to the first jump
    // brings the jump's.
    EXPECT_TRUE(game.Sees("JoystickHint"));
    EXPECT_TRUE(game.Sees("\"tut_hint_joystick_keys\""));
    Autopilot pilot;
    game.Until(
        "the jump's hint",
        [&] {
            if (PlayerManager::CurrentSituation == PlayerSituation::Alive) pilot.Step();
            return game.Sees("JumpHintButton");
        },
        60);
    pilot.LetGo();
    EXPECT_FALSE(Object::FindInScene("Jump Hint Collider"));
    game.Wait(10.5f);
    EXPECT_FALSE(game.Sees("JumpHintButton"));
}

/// Steers the hero on until the object shows, and lets go of the controls there.
void RunUntil(Playtest& game, std::string_view name, float patience = 60) {
    game.UntilTheRunStarts(40);
    Autopilot pilot;
    game.Until(
        name,
        [&] {
            if (PlayerManager::CurrentSituation == PlayerSituation::Alive) pilot.Step();
            return static_cast<bool>(Object::FindInScene(name));
        },
        patience);
    pilot.LetGo();
}

// The stick's hint may teach for as long as the player reads it: the clock starts with the first step. A desktop has
// keys, not a device to hold.
TEST(RunHintsTest, TheFirstRunsClockWaitsForTheFirstStep) {
    GuidedGame guided{TutorialStates::FirstAttack, 1, 1, "DefenseEditor"};
    Playtest& game = guided.game;
    game.Until("HoldingButton", 40);
    EXPECT_TRUE(game.Sees("\"tut_hint_hold_keys\""));
    game.Tap("HoldingButton");
    game.UntilTheRunStarts(10);
    game.Wait(8);
    EXPECT_EQ(TimerSystem::GetTimePassed(), 0);
    game.HoldKey(Key::Right);
    game.Wait(2);
    game.ReleaseKey(Key::Right);
    game.Wait(1);
    EXPECT_EQ(TimerSystem::GetTimePassed(), 3);
}

// The tutorial's runs have no menu button; Back opens the run's menu there all the same, and the run waits behind it.
TEST(RunHintsTest, BackOpensTheMenuOfATutorialRunAndTheRunWaitsBehindIt) {
    GuidedGame guided{TutorialStates::FirstAttack, 0, 1, "DefenseEditor"};
    Playtest& game = guided.game;
    game.Tap("HoldingButton");
    game.UntilTheRunStarts(10);
    EXPECT_FALSE(game.Sees("InGameMenuButton"));
    const auto at = [] { return PlayerController::instance->Owner().Position(); };
    game.HoldKey(Key::Right);
    game.Wait(1.5f);
    game.PressKey(Key::Escape);
    ASSERT_TRUE(game.Sees("InGameMenu"));
    const Vec3 held = at();
    const int passed = TimerSystem::GetTimePassed();
    game.Wait(3);
    EXPECT_EQ(at(), held);
    EXPECT_EQ(TimerSystem::GetTimePassed(), passed);
    game.PressKey(Key::Escape);
    EXPECT_FALSE(game.Sees("InGameMenu"));
    game.Wait(0.5f);
    EXPECT_GT(at().x, held.x + 1);
    game.ReleaseKey(Key::Right);
    EXPECT_EQ(TutorialManager::CurrentTutorialState, TutorialStates::FirstAttack);
}

TEST(RunHintsTest, TheWallOfTheFirstRunBringsItsHintForHalfAMinute) {
    GuidedGame guided{TutorialStates::FirstAttack, 0, 1, "DefenseEditor"};
    Playtest& game = guided.game;
    game.Tap("HoldingButton");
    game.UntilTheRunStarts(10);
    EXPECT_TRUE(Object::FindInScene("Wall Hint Collider"));
    RunUntil(game, "WallHintButton");
    EXPECT_FALSE(Object::FindInScene("Wall Hint Collider"));
    // The hint leaves the countdown readable.
    const Ref<Object> plate = Object::FindInScene("WallHintButton")->Find("Plate");
    ASSERT_TRUE(plate);
    EXPECT_TRUE(Canvas::ScreenRect(*plate).Intersection(Canvas::ScreenRect(*Object::FindInScene("Timer"))).Empty());
    game.Wait(29);
    EXPECT_TRUE(Object::FindInScene("WallHintButton"));
    game.Wait(1.5f);
    EXPECT_FALSE(Object::FindInScene("WallHintButton"));
}

// A hint stays for as long as its place needs it, not up to the bank: "Jump!" goes with the jump, the wall's once the
// hero is well past the wall.
TEST(RunHintsTest, TheJumpAndWallHintsGoOnceTheirPlaceIsBehind) {
    GuidedGame guided{TutorialStates::FirstAttack, 0, 1, "DefenseEditor"};
    Playtest& game = guided.game;
    game.Tap("HoldingButton");
    RunUntil(game, "JumpHintButton");
    game.PressKey(Key::Space);
    game.Wait(0.2f);
    EXPECT_FALSE(game.Sees("JumpHintButton"));

    RunUntil(game, "WallHintButton");
    const float shown = Time::Now();
    Autopilot pilot;
    game.Until(
        "the wall's hint to go",
        [&] {
            if (PlayerManager::CurrentSituation == PlayerSituation::Alive) pilot.Step();
            return !Object::FindInScene("WallHintButton");
        },
        40);
    pilot.LetGo();
    EXPECT_LT(Time::Now() - shown, 25) << "it went by its time, not by its place";
}

int HintTriggersNamed(std::string_view name) {
    int found = 0;
    for (const Ref<Object>& root : Object::Roots())
        for (const Ref<TutorialHintTrigger>& trigger : root->GetAllInChildren<TutorialHintTrigger>())
            found += trigger->Owner().name == name;
    return found;
}

bool ResultShows() { return DialogFinishAttack::instance && DialogFinishAttack::instance->Owner().ActiveInTree(); }

TEST(RunHintsTest, TheWallHintGoesWhenTheBankCinematicBegins) {
    GuidedGame guided{TutorialStates::FirstAttack, 0, 1, "DefenseEditor"};
    Playtest& game = guided.game;
    game.Tap("HoldingButton");
    RunUntil(game, "WallHintButton");
    // Climbing on to the bank is well within the wall hint's half minute.
    Autopilot pilot;
    game.Until(
        "the bank",
        [&] {
            if (PlayerManager::CurrentSituation == PlayerSituation::Alive) pilot.Step();
            return PlayerManager::CurrentSituation == PlayerSituation::End;
        },
        25);
    pilot.LetGo();
    game.Wait(0.5f);
    ASSERT_FALSE(ResultShows()) << "the cinematic was over before it could be looked at";
    EXPECT_FALSE(game.Sees("WallHintButton"));
}

TEST(RunHintsTest, ARetriedFirstRunLaysItsHintBoxesOnce) {
    GuidedGame guided{TutorialStates::FirstAttack, 0, 1, "DefenseEditor"};
    Playtest& game = guided.game;
    game.Tap("HoldingButton");
    game.UntilTheRunStarts(10);
    // The first try never reaches the wall: the hero stands until the clock and the health have run out.
    game.Until("the end of the first try", ResultShows, 150);
    game.Tap("RetryButton");
    game.UntilTheRunStarts(40);
    EXPECT_EQ(HintTriggersNamed("Wall Hint Collider"), 1);
    EXPECT_EQ(HintTriggersNamed("Jump Hint Collider"), 1);
    RunUntil(game, "WallHintButton");
    // Once its half minute is over, stepping back out of the wall's reach and in again brings no hint back.
    game.Wait(31);
    ASSERT_FALSE(game.Sees("WallHintButton"));
    for (const Key way : {Key::Left, Key::Right}) {
        game.HoldKey(way);
        game.Wait(1.5f);
        game.ReleaseKey(way);
    }
    EXPECT_FALSE(game.Sees("WallHintButton"));
    game.Until("the end of the second try", ResultShows, 150);
    EXPECT_FALSE(Object::FindInScene("WallHintButton"));
}

TEST(RunHintsTest, TheChainHintGoesWithAnUpwardPushAndComesOncePerDevice) {
    GuidedGame guided{TutorialStates::SecondAttack, 2, 2, "DefenseEditor"};
    Playtest& game = guided.game;
    const auto attack = [&] {
        game.Until("ViewHint", 40);
        game.Drag("ViewHint", "900 400");
        game.Tap("Attack Button");
    };
    attack();
    RunUntil(game, "chaintHint");
    EXPECT_EQ(Preferences::GetInt("chain_tutorial"), 1);
    EXPECT_FALSE(Object::FindInScene("Chain Hint Collider"));
    game.Wait(1);
    ASSERT_TRUE(Object::FindInScene("chaintHint"));
    EXPECT_TRUE(game.Sees("\"tut_hint_chain_keys\""));
    game.HoldKey(Key::Up);
    game.Wait(0.2f);
    game.ReleaseKey(Key::Up);
    EXPECT_FALSE(Object::FindInScene("chaintHint"));

    // The level again, after a restart: no chain box is laid any more.
    game.Restart();
    attack();
    game.UntilTheRunStarts(40);
    EXPECT_EQ(TutorialManager::CurrentTutorialState, TutorialStates::SecondAttack);
    EXPECT_FALSE(Object::FindInScene("Chain Hint Collider"));
}

TEST(RunHintsTest, ALandLeftBeforeItsViewHintTakesTheHintAlong) {
    GuidedGame guided{TutorialStates::SecondAttack, 2, 2, "DefenseEditor"};
    Playtest& game = guided.game;
    game.Until(
        "the land to look at", [] { return Scenes::Current() == "DefenseEditor" && UIManagerDefense::instance; }, 40);
    ASSERT_FALSE(Object::FindInScene("ViewHint"));
    // A lost connection sends the player back to the start while the hint is still on its way; the start waits for
    // the server, with no land under it.
    game.StopServer();
    Scenes::Load("Menu");
    game.UntilScene("Menu", 20);
    game.Wait(8);
    EXPECT_EQ(Scenes::Current(), "Menu");
    EXPECT_FALSE(Object::FindInScene("ViewHint"));
    game.StartServer();
}

// The hint about the hearts stays while the hurt is fresh, not up to the bank: it goes once the hero is well past the
// trap, while the run goes on, and in any case the end of the run takes it.
TEST(RunHintsTest, TheTrapDamageHintGoesOnceItsPlaceIsBehind) {
    GuidedGame guided{TutorialStates::RetryThirdAttack, 2, 3, "DefenseEditor"};
    Playtest& game = guided.game;
    game.Tap("Attack Button");
    game.UntilTheRunStarts(40);
    Autopilot pilot;
    game.Until(
        "the trap-damage hint",
        [&] {
            if (PlayerManager::CurrentSituation == PlayerSituation::Alive) pilot.Step();
            return game.Sees("TrapDamageHintButton");
        },
        90);
    const float shown = Time::Now();
    game.Until(
        "the trap-damage hint to go",
        [&] {
            if (PlayerManager::CurrentSituation == PlayerSituation::Alive) pilot.Step();
            return !Object::FindInScene("TrapDamageHintButton");
        },
        120);
    EXPECT_EQ(PlayerManager::CurrentSituation, PlayerSituation::Alive) << "it stayed up to the bank";
    EXPECT_LT(Time::Now() - shown, 11) << "it stayed " << Time::Now() - shown << " s";
    game.Until(
        "the end of the run",
        [&] {
            if (PlayerManager::CurrentSituation == PlayerSituation::Alive) pilot.Step();
            return ResultShows();
        },
        120);
    pilot.LetGo();
    EXPECT_FALSE(Object::FindInScene("TrapDamageHintButton"));
}

class FloatingHintSides : public testing::TestWithParam<Language> {};

// The run's floating hints read from the side that their language does: the picture first, then the words.
TEST_P(FloatingHintSides, ThePictureStandsWhereReadingStarts) {
    Playtest game({.language = GetParam()});
    game.UntilScene("DefenseEditor");
    for (const char* hint : {"Tutorial/WallJumpHint", "Tutorial/TrapDamageHint"}) {
        const Ref<Object> shown = Instantiate(hint);
        game.Frame();
        Object& plate = *shown->Find("Plate");
        // The plate holds the picture, then the words.
        ASSERT_EQ(plate.ChildCount(), 2);
        ASSERT_TRUE(plate.Child(0).Get<Image>() && plate.Child(1).Get<Text>());
        const float picture = Canvas::ScreenRect(plate.Child(0)).Center().x;
        const float words = Canvas::ScreenRect(plate.Child(1)).Center().x;
        if (GetParam() == Language::Arabic)
            EXPECT_GT(picture, words) << hint << ": the picture stands after the words";
        else
            EXPECT_LT(picture, words) << hint << ": the picture stands after the words";
        shown->Destroy();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, FloatingHintSides, testing::Values(Language::English, Language::Arabic));

}  // namespace
}  // namespace zorvers
