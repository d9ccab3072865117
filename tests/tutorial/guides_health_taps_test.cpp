#include <gmock/gmock.h>

#include "core/data/database.h"
#include "core/data/number_format.h"
#include "core/data/user_data.h"
#include "core/services/loading.h"
#include "platform/scene/scenes.h"
#include "platform/ui/button.h"
#include "rewards/dialog_buy_keys.h"
#include "run/attack.h"
#include "run/elixir_to_health.h"
#include "run/player_manager.h"
#include "tutorial/guides_fixture.h"
#include "tutorial/tutorial_walk.h"

namespace zorvers {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

/// Through the attack map to the health screen of the third level.
void UpToTheHealthOfTheThirdLevel(Playtest& game) {
    game.Until("ZorvCenterButton", 40);
    game.Wait(2);
    game.Tap("ZorvCenterButton");
    game.Until("Levels/3");
    game.Wait(0.5f);
    game.Tap("Levels/3");
    game.Tap("SingleAttackButton");
    game.Until("ElixirToHealth");
}

bool StillAt(TutorialStates stage, int step) { return TutorialManager::CheckStateAndStep(stage, step); }

TEST(HealthTapsTest, TheRetriedLevelOpensOnlyWithTheHealthThatElixirBuys) {
    // A player who has come this far by taps: the level-up of the rooms lesson leaves the health short.
    Playtest game;
    TutorialWalk{game, {.name = "Retry", .skips = true, .shots = {}}}.PlayTo(Quit::BeforeTheRetry);
    ASSERT_FALSE(testing::Test::HasFailure());
    UpToTheHealthOfTheThirdLevel(game);
    const auto reportedBefore = static_cast<std::ptrdiff_t>(Milestones().size());
    const ElixirToHealth& health = *ElixirToHealth::Instance;
    const int full = Database::GetPlayerHealth(UserData::Level());
    ASSERT_LT(Attack::PlayerCurrentHealth, full);
    EXPECT_FALSE(health.SingleAttackButtonGO->interactable);
    ExpectHandOn(game, "ElixirToHealth/PlusButton");

    // The greyed attack takes no tap, and the lesson stays.
    game.TapAt(Canvas::ScreenRect(health.SingleAttackButtonGO->Owner()).Center());
    game.Wait(1);
    EXPECT_EQ(Scenes::Current(), "Castle");
    EXPECT_TRUE(StillAt(TutorialStates::RetryThirdAttack, 1));

    // The lesson's refill shows its price taken from the bar, but only there: the player keeps the elixir.
    const int elixirHeld = UserData::GetPlayerElixir();
    ASSERT_EQ(health.txtElixir->GetText(), GroupedNumber(elixirHeld));
    const int price = std::stoi(health.txtCost->GetText());
    ASSERT_GT(price, 0);
    game.Tap("ElixirToHealth/PlusButton");
    game.Wait(1.5f);
    EXPECT_EQ(Attack::PlayerCurrentHealth, full);
    EXPECT_EQ(UserData::GetPlayerElixir(), elixirHeld);
    EXPECT_EQ(health.txtElixir->GetText(), GroupedNumber(elixirHeld - price));
    EXPECT_TRUE(TutorialManager::increasedHealth);
    EXPECT_TRUE(health.SingleAttackButtonGO->interactable);
    ExpectHandOn(game, "ElixirToHealth/SingleAttack");

    game.Tap("ElixirToHealth/SingleAttack");
    game.UntilScene("DefenseEditor", 40);
    EXPECT_TRUE(StillAt(TutorialStates::RetryThirdAttack, 2));
    const std::vector<std::string> reported = Milestones();
    EXPECT_THAT(std::vector(reported.begin() + reportedBefore, reported.end()), ElementsAre("Single3_RetryView"));
    // The bought health goes into the run.
    game.Tap("Attack Button");
    game.UntilTheRunStarts(40);
    EXPECT_EQ(Attack::PlayerCurrentHealth, full);
}

TEST(HealthTapsTest, ARefusedAttackLeavesTheLessonWhereItIsUntilTheLevelOpens) {
    GuidedGame guided{TutorialStates::ThirdAttack, 1, 3};
    Playtest& game = guided.game;
    UpToTheHealthOfTheThirdLevel(game);
    // A level not yet won takes a key, and this player has spent them.
    const int keys = UserData::Key();
    UserData::SetKey(0);
    game.Tap("ElixirToHealth/SingleAttack");
    game.Until("the offer of keys", [] { return DialogBuyKeys::instance->Owner().ActiveInTree(); });
    game.Wait(1);
    EXPECT_EQ(Scenes::Current(), "Castle");
    EXPECT_FALSE(Loading::IsFaded());
    EXPECT_TRUE(StillAt(TutorialStates::ThirdAttack, 1));
    EXPECT_THAT(Milestones(), Not(Contains("Single3_View")));

    game.Tap("DialogBuyKeys/Close");
    game.UntilGone("DialogBuyKeys");
    UserData::SetKey(keys);
    game.Tap("ElixirToHealth/SingleAttack");
    game.UntilScene("DefenseEditor", 40);
    EXPECT_TRUE(StillAt(TutorialStates::ThirdAttack, 2));
    EXPECT_THAT(Milestones(), ElementsAre("Single3_View"));
}

}  // namespace
}  // namespace zorvers
