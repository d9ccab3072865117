#include <gmock/gmock.h>

#include "platform/render/camera.h"
#include "rewards/dialog_finish_attack.h"
#include "run/player_manager.h"
#include "support/autopilot.h"
#include "tutorial/guides_fixture.h"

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
    game.Until(
        "the run", [] { return PlayerManager::CurrentSituation == PlayerSituation::Alive; }, 10);
    game.Wait(1.2f);
    EXPECT_NEAR(Camera::Main()->viewport.min.y, 0, 1e-3);
    // Left alone, the hero gets the stick's hint; running to the first jump brings the jump's.
    EXPECT_TRUE(game.Sees("JoystickHint"));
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

TEST(RunHintsTest, TheTrapDamageHintGoesWhenTheRunEnds) {
    GuidedGame guided{TutorialStates::RetryThirdAttack, 2, 3, "DefenseEditor"};
    Playtest& game = guided.game;
    game.Tap("Attack Button");
    game.Until(
        "the run", [] { return PlayerManager::CurrentSituation == PlayerSituation::Alive; }, 40);
    Autopilot pilot;
    game.Until(
        "the trap-damage hint",
        [&] {
            if (PlayerManager::CurrentSituation == PlayerSituation::Alive) pilot.Step();
            return game.Sees("TrapDamageHintButton");
        },
        90);
    // It has no timer of its own: the end of the run takes it, before the result shows.
    game.Until(
        "the end of the run",
        [&] {
            if (PlayerManager::CurrentSituation == PlayerSituation::Alive) pilot.Step();
            return DialogFinishAttack::instance && DialogFinishAttack::instance->Owner().ActiveInTree();
        },
        120);
    pilot.LetGo();
    EXPECT_FALSE(Object::FindInScene("TrapDamageHintButton"));
}

}  // namespace
}  // namespace zorvers
