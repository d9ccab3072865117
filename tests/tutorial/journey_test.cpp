/*
 * Plays the tutorial from its first scene to its end once for each Way and checks the milestones
 * reported on the way. The fixture launches the game with the Way's screen and language,
 * TutorialWalk plays it through with the quits, skips or lost connection that the Way asks for,
 * and Expected adapts the full list to what a quit changes. The comparison is exact in order and
 * number, so a milestone that is missing, repeated or early fails the case. Three suites feed this
 * one test: ways of watching, single restarts and lost connections.
 */
#include <gmock/gmock.h>

#include "tutorial_stages.h"
#include "tutorial_walk.h"

namespace zorvers {
namespace {

using testing::ElementsAreArray;

/// Every milestone of the tutorial, in the order a new player reaches them.
const std::vector<std::string> kMilestones{"Start",
                                           "Single1_Started",
                                           "Single1_Success",
                                           "Trap_Dropped",
                                           "Path_Saved",
                                           "Defense_Validated",
                                           "DeadBody1_Collected",
                                           "ToBattleRoom",
                                           "Single2_View",
                                           "Single2_Started",
                                           "Single2_Success",
                                           "Trap1_Upgraded",
                                           "DeadBody2_Collected",
                                           "Defense_Success",
                                           "Single3_View",
                                           "Single3_Failed",
                                           "Trap2_Upgraded",
                                           "Trap3_Upgraded",
                                           "ToGoldMine",
                                           "GoldMine Introducing",
                                           "Collect",
                                           "GoldMine_Collected",
                                           "Single3_RetryView",
                                           "Single3_Success",
                                           "TrainingLeague_Completed",
                                           "Name_Set",
                                           "Tutorial_Completed"};

/// The milestones of a way: all of them, once each, but for what a restart makes the player do again or leave out.
std::vector<std::string> Expected(const Way& way) {
    // The edits below find a milestone by its exact text, so a name changed in the list must
    // change here too: std::erase would silently remove nothing, and the search for the drop would
    // give the end, where the second drop would then be added. A quit after the drop turns the 27
    // entries into 28 with two drops in a row, a quit after the level-up leaves 26, and quitting
    // everywhere does both and comes back to 27.
    std::vector<std::string> milestones = kMilestones;
    // Quitting everywhere passes both places below, so the two edits are separate conditions and
    // not alternatives.
    const bool everywhere = way.quits == Quit::Everywhere;
    // The castle goes on with the gold mine at once, without the witch's room closing.
    if (everywhere || way.quits == Quit::AfterTheLevelUp) std::erase(milestones, "GoldMine Introducing");
    // The land was not saved, and the trap is dropped again.
    if (everywhere || way.quits == Quit::AfterTheDrop)
        milestones.insert(std::ranges::find(milestones, "Trap_Dropped"), "Trap_Dropped");
    // A way's lost server, skipping, language and screen play no part here: none of them may
    // change what is reported.
    return milestones;
}

class TutorialJourney : public testing::TestWithParam<Way> {
protected:
    // Built before the test body runs, so the screen and language of the way hold from the first
    // launch on.
    Playtest game{{.screenSize = GetParam().screen, .language = GetParam().language}};
};

TEST_P(TutorialJourney, ANewPlayerIsLedFromTheFirstSceneToTheEnd) {
    TutorialWalk walk{game, GetParam()};
    walk.PlayThrough();
    // A fatal assertion in a helper leaves only that helper, not the test. Without this return, a
    // walk that broke off halfway would also fail on a long list of milestones it never reached
    // and bury the real cause.
    if (HasFatalFailure()) return;
    EXPECT_THAT(walk.Reported(), ElementsAreArray(Expected(GetParam())));
}

// The lambda makes the way's name the last part of the test's name, so names must be unique within
// a suite and hold no spaces or punctuation. The suite's prefix keeps equal names apart, such as
// InTheValidationRun, which is both a restart and a lost connection below.
INSTANTIATE_TEST_SUITE_P(
    Cinematics, TutorialJourney,
    testing::Values(Way{"Watched"}, Way{"Skipped", true},
                    Way{.name = "RestartedEverywhereInPersian",
                        .quits = Quit::Everywhere,
                        .language = Language::Local,
                        .screen = {1024, 768}},
                    Way{.name = "LostConnection", .losesServerIn = Quit::InTheFirstRun, .screen = {1600, 720}}),
    [](const auto& info) { return std::string{info.param.name}; });

/// Quits the game once, at one place, and plays on from where the relaunch leads.
INSTANTIATE_TEST_SUITE_P(
    Restarts, TutorialJourney,
    testing::Values(
        Way{"InTheEntrance", true, Quit::InTheEntrance}, Way{"BeforeTheFirstRun", true, Quit::BeforeTheFirstRun},
        Way{"InTheFirstRun", true, Quit::InTheFirstRun}, Way{"AtTheFirstResult", true, Quit::AtTheFirstResult},
        Way{"InTheDesign", true, Quit::InTheDesign}, Way{"AfterTheDrop", true, Quit::AfterTheDrop},
        Way{"AfterTheSave", true, Quit::AfterTheSave}, Way{"InTheValidationRun", true, Quit::InTheValidationRun},
        Way{"BeforeTheGoblin", true, Quit::BeforeTheGoblin}, Way{"BeforeTheWayBack", true, Quit::BeforeTheWayBack},
        Way{"InTheCastle", true, Quit::InTheCastle}, Way{"InTheSecondView", true, Quit::InTheSecondView},
        Way{"InTheSecondRun", true, Quit::InTheSecondRun}, Way{"AtTheSecondResult", true, Quit::AtTheSecondResult},
        Way{"BeforeTheUpgrade", true, Quit::BeforeTheUpgrade},
        Way{"BeforeTheStrongGoblin", true, Quit::BeforeTheStrongGoblin},
        Way{"BeforeTheSecondWayBack", true, Quit::BeforeTheSecondWayBack},
        Way{"BeforeTheThirdAttack", true, Quit::BeforeTheThirdAttack},
        Way{"InTheThirdView", true, Quit::InTheThirdView}, Way{"InTheThirdRun", true, Quit::InTheThirdRun},
        Way{"AtTheFailure", true, Quit::AtTheFailure}, Way{"InTheRooms", true, Quit::InTheRooms},
        Way{"BetweenTheCards", true, Quit::BetweenTheCards}, Way{"BeforeTheLevelUp", true, Quit::BeforeTheLevelUp},
        Way{"AfterTheLevelUp", true, Quit::AfterTheLevelUp},
        Way{"BeforeTheCollection", true, Quit::BeforeTheCollection}, Way{"BeforeTheRetry", true, Quit::BeforeTheRetry},
        Way{"InTheRetryView", true, Quit::InTheRetryView}, Way{"InTheRetryRun", true, Quit::InTheRetryRun},
        Way{"AtTheLastResult", true, Quit::AtTheLastResult}, Way{"AtTheCupRoad", true, Quit::AtTheCupRoad},
        Way{"InTheLeagues", true, Quit::InTheLeagues}, Way{"AtTheName", true, Quit::AtTheName}),
    [](const auto& info) { return std::string{info.param.name}; });

/// Loses the server for a while in the middle of one run, logs in again and plays on.
INSTANTIATE_TEST_SUITE_P(
    LostConnections, TutorialJourney,
    testing::Values(Way{.name = "InTheValidationRun", .skips = true, .losesServerIn = Quit::InTheValidationRun},
                    Way{.name = "InTheSecondRun", .skips = true, .losesServerIn = Quit::InTheSecondRun},
                    Way{.name = "InTheThirdRun", .skips = true, .losesServerIn = Quit::InTheThirdRun},
                    Way{.name = "InTheRetryRun", .skips = true, .losesServerIn = Quit::InTheRetryRun}),
    [](const auto& info) { return std::string{info.param.name}; });

}  // namespace
}  // namespace zorvers
