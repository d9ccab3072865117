#include <gmock/gmock.h>

#include "tutorial_stages.h"
#include "tutorial_walk.h"

namespace zorvers {
namespace {

using testing::ElementsAre;

class TutorialJourney : public testing::TestWithParam<Way> {
protected:
    Playtest game{{.screenSize = GetParam().screen, .language = GetParam().language}};
};

TEST_P(TutorialJourney, ANewPlayerIsLedFromTheFirstSceneToTheEnd) {
    TutorialWalk{game, GetParam()}.PlayThrough();
    if (HasFatalFailure()) return;
    // The reports of a run begin with its launch.
    if (GetParam().restarts) {
        EXPECT_THAT(Milestones(), ElementsAre("Name_Set", "Tutorial_Completed"));
        return;
    }
    EXPECT_THAT(Milestones(),
                ElementsAre("Start", "Single1_Started", "Single1_Success", "Trap_Dropped", "Path_Saved",
                            "Defense_Validated", "DeadBody1_Collected", "ToBattleRoom", "Single2_View",
                            "Single2_Started", "Single2_Success", "Trap1_Upgraded", "DeadBody2_Collected",
                            "Defense_Success", "Single3_View", "Single3_Failed", "Trap2_Upgraded", "Trap3_Upgraded",
                            "ToGoldMine", "GoldMine Introducing", "Collect", "GoldMine_Collected", "Single3_RetryView",
                            "Single3_Success", "TrainingLeague_Completed", "Name_Set", "Tutorial_Completed"));
}

INSTANTIATE_TEST_SUITE_P(
    Cinematics, TutorialJourney,
    testing::Values(Way{"Watched"}, Way{"Skipped", true},
                    Way{"RestartedInPersian", false, true, Language::Local, false, {1024, 768}},
                    Way{.name = "LostConnection", .losesConnection = true, .screen = {1600, 720}},
                    Way{.name = "RestartedBeforeTheLevelUp", .restarts = true, .restartsBeforeTheLevelUp = true}),
    [](const auto& info) { return std::string{info.param.name}; });

}  // namespace
}  // namespace zorvers
