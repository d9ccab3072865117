#include <gmock/gmock.h>

#include "monkey/monkey.h"

namespace zorvers {
namespace {

struct Round {
    std::uint64_t seed;
    bool veteran;
};

class MonkeyPlay : public testing::TestWithParam<Round> {};

// A few minutes of random touches, keys and Back, with late replies, a dropped server and a killed game: no logged
// error, no screen without a way out, and the holdings that the game shows are those of a fresh login.
TEST_P(MonkeyPlay, FindsNoFault) {
    const Round round = GetParam();
    // As zorvers-monkey --seed N [--veteran] --minutes 4 plays it.
    UseMonkeyTimeZone(round.seed);
    Playtest game{MonkeyGame(round.seed, round.veteran)};
    Monkey monkey{game, {.seed = round.seed, .seconds = 240}};
    monkey.Play();
    for (const MonkeyFault& fault : monkey.Faults())
        ADD_FAILURE() << "seed " << round.seed << " step " << fault.step << " at " << fault.second
                      << " s: " << fault.what;
    EXPECT_GE(monkey.Played(), 240);
    // The last comparison is made from the castle, where a veteran starts.
    if (round.veteran) {
        EXPECT_GT(monkey.Comparisons(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyPlay,
                         testing::Values(Round{101, true}, Round{103, true}, Round{104, false},
                                         // Loses the server while the start-up bar is full.
                                         Round{102, false}),
                         [](const auto& info) {
                             return fmt::format("Seed{}{}", info.param.seed, info.param.veteran ? "Veteran" : "New");
                         });

}  // namespace
}  // namespace zorvers
