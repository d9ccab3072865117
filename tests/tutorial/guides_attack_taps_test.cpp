#include <gmock/gmock.h>

#include "castle/zorv_center.h"
#include "core/data/user_data.h"
#include "run/attack.h"
#include "run/elixir_to_health.h"
#include "run/player_manager.h"
#include "tutorial/guides_fixture.h"

namespace zorvers {
namespace {

struct ChainCase {
    TutorialStates stage;
    void (TutorialManager::*tap)();
    std::string level, hint;
    Language language;
};

void PrintTo(const ChainCase& each, std::ostream* out) { *out << each.hint; }

/// Plays a stage's chain of taps from its hint to the level's editor. Closing the health panel once on the way
/// must make the level's tap again, above the dark, and leave the level's own attack button in place.
void FollowTheTapsIntoTheLevel(Playtest& game, const std::string& level, const std::string& hint) {
    WatchUntil(game, fmt::format("\"{}\"", hint));
    EXPECT_THAT(TextFaults(), testing::IsEmpty());
    ExpectHandOn(game, "ZorvCenterButton");

    game.Tap("ZorvCenterButton");
    game.Until(fmt::format("Levels/{}", level));
    EXPECT_FALSE(game.Sees(fmt::format("\"{}\"", hint)));
    game.Wait(0.5f);
    for (int round = 0; round < 2; ++round) {
        game.Tap(fmt::format("Levels/{}", level));
        game.Until("SingleAttackButton");
        ExpectHandOn(game, "SingleAttackButton");
        game.Tap("SingleAttackButton");
        game.Until("ElixirToHealth");
        if (round == 0) {
            game.Tap("ElixirToHealth/Close");
            game.UntilGone("ElixirToHealth");
            game.Wait(0.5f);
        }
    }
    ExpectHandOn(game, "SingleAttack");
    game.Tap("SingleAttack");
    game.UntilScene("DefenseEditor");
}

class AttackChainTest : public testing::TestWithParam<ChainCase> {};

TEST_P(AttackChainTest, EachTapLeadsToTheNextScreenUntilTheLevelOpens) {
    const auto& [stage, tap, level, hint, language] = GetParam();
    // A new player who has come as far as the stage's level; a veteran would skip the retry.
    GuidedGame guided{stage, 1, std::stoi(level), "Castle", language};
    Playtest& game = guided.game;

    // The cinematic of the first castle visit ends on this tap.
    FollowTheTapsIntoTheLevel(game, level, hint);
    EXPECT_EQ(TutorialManager::TutorialStep, 2);
}

INSTANTIATE_TEST_SUITE_P(
    Stages, AttackChainTest,
    testing::Values(ChainCase{TutorialStates::IntroducingUpgradeCard, &TutorialManager::CastleAttackButtonClone, "2",
                              "tut_hint_witch_attack", Language::English},
                    ChainCase{TutorialStates::ThirdAttack, &TutorialManager::ThirdAttackButtonClone, "3",
                              "tut_hint_third_attack", Language::Local},
                    ChainCase{TutorialStates::RetryThirdAttack, &TutorialManager::RetryFourthAttackButtonClone, "3",
                              "tut_hint_retry_fourth_attack", Language::Arabic}),
    [](const auto& each) { return std::to_string(static_cast<int>(each.param.stage)); });

TEST(FourthAttackTest, AStoredFourthAttackIsLedIntoTheFourthLevelAndThenOnToTheCupRoad) {
    // No transition enters the stage; a store that holds it, with the fourth level reached, is met in the castle.
    GuidedGame guided{TutorialStates::FourthAttack, 1, 4, "Castle", Language::Local};
    Playtest& game = guided.game;
    FollowTheTapsIntoTheLevel(game, "4", "tut_hint_fourth_attack");
    EXPECT_EQ(Attack::instance->SingleLevelCode, 4);
    EXPECT_THAT(Milestones(), testing::Contains("Single4_View"));
    // The stage is left with its level, so that it cannot hold the player; nothing of the chain covers the view.
    EXPECT_EQ(TutorialManager::CurrentTutorialState, TutorialStates::RoadMap);
    game.Tap("Attack Button");
    game.UntilTheRunStarts();
}

}  // namespace
}  // namespace zorvers
