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

namespace zorvers {
namespace {

struct CountdownCase {
    const char* name;
    Productions shown, fresh;
    /// Between the two readings.
    float seconds;
    bool differs;
};

Productions Boost(std::string text) { return {.boost = std::move(text)}; }
Productions Cinema(std::string text) { return {.cinema = std::move(text)}; }
Productions Ends(std::int64_t clock, std::optional<std::int64_t> bundle, std::optional<std::int64_t> offers,
                 std::optional<int> card = {}) {
    return {.clock = clock, .bundleEnd = bundle, .offersEnd = offers, .bundleCard = card};
}

class MonkeyCountdowns : public testing::TestWithParam<CountdownCase> {};

// The countdowns that the castle and the shop show against those of a fresh login: a countdown that runs fast or
// slow, or that a fresh login has and the game had not, is a difference; one that ran out meanwhile is none.
TEST_P(MonkeyCountdowns, SeeACountdownThatAFreshLoginDoesNotShow) {
    const CountdownCase& test = GetParam();
    EXPECT_EQ(!Productions::Differs(test.shown, test.fresh, test.seconds).empty(), test.differs);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MonkeyCountdowns,
    testing::Values(CountdownCase{"BoostOnTime", Boost("10 : 00 : 00"), Boost("09 : 59 : 50"), 10, false},
                    CountdownCase{"BoostRunsSlow", Boost("10 : 00 : 00"), Boost("09 : 59 : 30"), 10, true},
                    CountdownCase{"BoostOnlyAfterALogin", Boost(""), Boost("23 : 59 : 00"), 10, true},
                    CountdownCase{"BoostRanOut", Boost("00 : 02"), Boost(""), 10, false},
                    CountdownCase{"BoostInDays", Boost("2 days"), Boost("2 days"), 10, false},
                    CountdownCase{"BoostInDaysGone", Boost("2 days"), Boost(""), 10, true},
                    CountdownCase{"CinemaOffset", Cinema("14 : 30"), Cinema("15 : 00"), 10, true},
                    CountdownCase{"CinemaOnTime", Cinema("14 : 30"), Cinema("14 : 20"), 10, false},
                    CountdownCase{"BundleEndMoved", Ends(0, 5000, 9000), Ends(20, 5060, 9000), 20, true},
                    CountdownCase{"BundleGone", Ends(0, 5000, 9000), Ends(20, {}, 9000), 20, true},
                    CountdownCase{"OffersRenewed", Ends(0, 5000, 10), Ends(20, 5000, 86420), 20, false},
                    CountdownCase{"BundleCardFrozen", Ends(0, 5000, 9000, 6800), Ends(20, 5000, 9000), 20, true},
                    CountdownCase{"BundleCardOnTime", Ends(0, 5000, 9000, 5000), Ends(20, 5000, 9000), 20, false}),
    [](const auto& info) { return std::string{info.param.name}; });

}  // namespace
}  // namespace zorvers
