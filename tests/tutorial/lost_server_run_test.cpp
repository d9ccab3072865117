#include <gmock/gmock.h>

#include "platform/scene/scenes.h"
#include "tutorial_walk.h"

namespace zorvers {
namespace {

// The run goes on behind the message of the lost server, and its end at the bank takes the message away. The result
// then leads to the castle, which cannot get its data: the game must lead back to the title, where it connects again,
// rather than wait behind the closed curtain.
TEST(TutorialLostServer, ARunEndedAtTheBankAfterTheServerWasLostLeadsBackToTheTitle) {
    Playtest game;
    TutorialWalk walk{game, {.name = "lost server", .quits = Quit::InTheSecondRun, .shots = {}}};
    walk.PlayTo(Quit::InTheSecondRun);
    game.StopServer();
    game.Until("\"connection_lost\"", 40);

    Autopilot pilot;
    game.Until(
        "the end of the run",
        [&] {
            pilot.Step();
            return PlayerManager::CurrentSituation != PlayerSituation::Alive;
        },
        90);
    pilot.LetGo();
    ASSERT_EQ(PlayerManager::CurrentSituation, PlayerSituation::End);
    game.Until("DoneButton", 40);
    game.Tap("DoneButton");

    game.Until(
        "the title's retry", [] { return Scenes::Current() == "Menu" && !Look("Retry").empty(); }, 40);
    game.StartServer();
    game.Tap("Retry");
    // The server never heard of the win, so the lesson offers the level again.
    game.Until("ViewHint", 60);
    EXPECT_EQ(TutorialManager::CurrentTutorialState, TutorialStates::SecondAttack);
}

}  // namespace
}  // namespace zorvers
