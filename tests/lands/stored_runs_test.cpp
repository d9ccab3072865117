#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/data/database.h"
#include "rules/run_check.h"
#include "run/replay/recordings.h"
#include "server/json.h"
#include "solver/land_trial.h"

namespace zorvers::solver {
namespace {

namespace fs = std::filesystem;

fs::path LandsFolder() { return fs::read_symlink("/proc/self/exe").parent_path() / "assets" / "lands"; }

std::vector<std::string> LandNames(bool botsToo) {
    std::vector<std::string> names{"start"};
    for (const char* folder : {"single", "bots"}) {
        if (!botsToo && std::string_view(folder) == "bots") continue;
        for (const auto& entry : fs::directory_iterator(LandsFolder() / folder)) {
            if (entry.path().extension() == ".land")
                names.push_back(fmt::format("{}/{}", folder, entry.path().stem().string()));
        }
    }
    std::ranges::sort(names);
    return names;
}

std::string TestName(const testing::TestParamInfo<std::string>& info) {
    std::string name = info.param;
    std::ranges::replace(name, '/', '_');
    return name;
}

LandFacts Land(const std::string& name) { return LandFacts::Read(LandsFolder() / (name + ".land")); }

class StoredRun : public testing::TestWithParam<std::string> {};

/// What the server makes of a packed run that reached the bank and had so many seconds.
std::string Judge(const std::string& packed, float seconds) {
    const auto record = ValidationRecord::Unpack(packed);
    if (!record) return "unreadable";
    std::vector<rules::RunSample> samples;
    Frame at = record->frames.front();
    for (const Frame& frame : record->frames) {
        at.ChangeDeltaValues(frame);
        samples.push_back({at.posX, at.posY});
    }
    return rules::Describe(rules::CheckRun(samples, true, seconds));
}

TEST_P(StoredRun, ReachesTheBankInTimeWithTheHealthOfItsAttacker) {
    const LandFacts land = Land(GetParam());
    Trial trial(land);
    const Outcome run = trial.Replay(ReadInputsFile(land.Beside(".inputs")));
    ASSERT_TRUE(run.reachedBank) << "it ended at progress " << run.progress << " after " << run.Seconds() << " s";
    EXPECT_EQ(run.fullHealth, Database::GetPlayerHealth(land.attackerLevel));
    EXPECT_GT(run.health, 0);
    // A proof that scrapes through says that the land is harder than its place in the order means, and the least change
    // to a trap would undo it. Level 3 alone is meant to cost the most: its crate must kill an attacker of level 1 and
    // spare one of level 2.
    if (land.kind != LandKind::Single || land.id != 3) {
        EXPECT_GE(run.health * 4, run.fullHealth) << "health left";
    }
    EXPECT_LE(run.frames, land.seconds * 60);

    // What the land tells attackers comes from this run. The points need only lie close: a change elsewhere in the game
    // may move a run by a hair without making the land any less passable.
    const server::Params stored = server::ParseJson(server::ReadFile(land.Beside(".run.json")));
    EXPECT_NEAR(stored.Int("time"), run.Seconds(), 1.5);
    const server::Params& path = stored.Object("path");
    ASSERT_EQ(path.Strings("xPos").size(), run.path.size());
    for (std::size_t point = 0; point < run.path.size(); ++point) {
        const Vec2 at{std::stof(path.Strings("xPos")[point]), std::stof(path.Strings("yPos")[point])};
        EXPECT_LT(glm::distance(at, run.path[point]), 0.5f) << "barrel " << point;
    }
    const auto ghost = ValidationRecord::Unpack(stored.String("ghost_data"));
    ASSERT_TRUE(ghost);
    EXPECT_EQ(Judge(stored.String("ghost_data"), static_cast<float>(stored.Int("time"))), "sound") << "the stored run";
    EXPECT_EQ(Judge(run.ghost, run.Seconds()), "sound") << "the run played now";
    EXPECT_NEAR(static_cast<double>(ghost->frames.size()), run.Seconds() * 10, 3);
}

INSTANTIATE_TEST_SUITE_P(Lands, StoredRun, testing::ValuesIn(LandNames(true)), TestName);

// A game started after others in the same program must play a land exactly as the first did: its chain swings too.
TEST(StoredRuns, AreTheSameInEveryGameOfOneProgram) {
    const auto play = [](const std::string& name) {
        const LandFacts land = Land(name);
        return Trial(land).Replay(ReadInputsFile(land.Beside(".inputs")));
    };
    const Outcome first = play("bots/nana");
    play("single/17");
    const Outcome again = play("bots/nana");
    EXPECT_EQ(again.frames, first.frames);
    EXPECT_EQ(again.health, first.health);
    EXPECT_EQ(again.path, first.path);
}

/// From the fourth league on, a level asks for more than running and jumping on a beat.
class LateLevel : public testing::TestWithParam<std::string> {};

TEST_P(LateLevel, IsNotWonByHoldingRightAndJumpingInRhythm) {
    const LandFacts land = Land(GetParam());
    Trial trial(land);
    // Every beat from about as often as a jump can be pressed to once a second: a few chosen beats let through levels
    // that a beat between them won.
    for (int beat = 4; beat <= 60; ++beat) {
        const Outcome run = trial.Play([&](int frame) { return Keys{.right = true, .jump = frame % beat == 0}; },
                                       land.seconds * 60, 300);
        EXPECT_FALSE(run.reachedBank && run.frames <= land.seconds * 60) << "jumping every " << beat << " frames";
    }
}

std::vector<std::string> LateLevels() {
    std::vector<std::string> names;
    for (const std::string& name : LandNames(false)) {
        if (Land(name).id >= 13) names.push_back(name);
    }
    return names;
}

INSTANTIATE_TEST_SUITE_P(Lands, LateLevel, testing::ValuesIn(LateLevels()), TestName);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(LateLevel);

}  // namespace
}  // namespace zorvers::solver
