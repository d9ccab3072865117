#include <gmock/gmock.h>

#include "platform/render/camera.h"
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

}  // namespace
}  // namespace zorvers
