/*
 * Checks the rules' arithmetic and placement on literal numbers, mostly at the edges where a
 * result changes: exact halves, full capacity, growth limits, the end of a boost. The placement
 * test judges one item beside one fixed platform under both kinds of support. The tests share no
 * state.
 */
#include <gmock/gmock.h>

#include <climits>
#include <cmath>

#include "rules/formulas.h"
#include "rules/placement.h"

namespace zorvers::rules {
namespace {

TEST(Formulas, RoundHalvesToEven) {
    // Each level grows from the rounded one before it: 10 gives 12.5, so 12; 12 gives 15; 15 gives
    // 18.75, so 19. Growing the unrounded 12.5 would give 15.625, so 16.
    EXPECT_THAT(GrowthByLevel(10, 0.25f, 4), testing::ElementsAre(10, 12, 15, 19));
    // The results fit 150 gold to a gem: 225 is 1.5 and becomes 2, 375 is 2.5 and also becomes 2,
    // and no gold still costs one gem.
    for (auto [gold, gems] : {std::pair{0, 1}, {224, 1}, {225, 2}, {375, 2}, {376, 3}}) {
        EXPECT_EQ(GemsForGold(gold), gems) << gold;
    }
    EXPECT_EQ(DiscountedPrice(150, 35), 98);
    EXPECT_EQ(DiscountedPrice(150, 25), 112);
    // Half of 1001 is 500.5, rounded to 500 before 200 is taken off; half of 1003 is 501.5,
    // rounded to 502.
    EXPECT_EQ(ElixirToFill(50, 1001, 200), 300);
    EXPECT_EQ(ElixirToFill(50, 1003, 200), 302);
    EXPECT_EQ(AttackPercent(0, 12.5f, 3), 38);
    EXPECT_EQ(AttackPercent(0, 12.5f, 5), 62);
    EXPECT_EQ(RoundToInt(1e20f), INT_MAX);
}

TEST(Formulas, HealthIsRefilledUpToItsCapacityAtTheShareOfAStep) {
    struct Case {
        int health, factor, gained, cost;
    };
    // A capacity of 130 and steps of a fifth: 26 health a step.
    for (const auto [health, factor, gained, cost] : {Case{0, 1, 26, 26},
                                                      {104, 1, 26, 26},
                                                      {126, 1, 4, 4},
                                                      {126, 3, 4, 12},
                                                      {129, 3, 1, 3},
                                                      {130, 1, 0, 0},
                                                      {152, 1, 0, 0}}) {
        // From 126 only 4 are missing, so a step gains 4 and costs 4 * 3 = 12 at factor 3.
        const HealthRefill refill = RefillHealth(health, 130, 20, factor);
        EXPECT_EQ(refill.gained, gained) << health;
        EXPECT_EQ(refill.cost, cost) << health << " at " << factor;
    }
}

TEST(Formulas, CupsFavourTheUnderdogAndNeverVanish) {
    EXPECT_EQ(WinCups(500, 500, 400, 40), 20);
    // A gap of 400 sets the odds at 1 to 10: the underdog wins 44 * 10 / 11 = 40 or loses 44 / 11
    // = 4.
    EXPECT_EQ(WinCups(500, 900, 400, 44), 40);
    EXPECT_EQ(LoseCups(500, 900, 400, -44), 4);
    EXPECT_EQ(WinCups(5000, 0, 400, 40), 1);
    EXPECT_EQ(LoseCups(0, 5000, 400, -40), 1);
}

TEST(Formulas, StopGrowingAtTheirLimits) {
    EXPECT_EQ(RetryGold(2, 0, 10), 10);
    // The doubling stops at the fifth: 10 * 32 = 320.
    EXPECT_EQ(RetryGold(2, 9, 10), 320);
    EXPECT_EQ(BonusGold(100, 1, 6), 120);
    EXPECT_EQ(BonusGold(100, 4, 3), 90);
    for (auto [level, league] : {std::pair{3, 0}, {4, 1}, {6, 1}, {7, 2}, {21, 6}, {30, 6}}) {
        EXPECT_EQ(SingleLevelLeague(level, 0), league) << level;
    }
}

TEST(Formulas, AKeyIsMadeAtTwiceTheRateOnlyWhileTheBoostLasts) {
    struct Case {
        double left, perSecond, boosted, seconds;
    };
    // One key an hour, unless the table says otherwise.
    constexpr double kHourly = 1.0 / 3600;
    // A boost of 600 seconds makes 1200 seconds' worth, and the other 2400 follow at the plain
    // rate.
    for (const auto [left, perSecond, boosted, seconds] : {Case{1, kHourly, 0, 3600},
                                                           {1, kHourly, 7200, 1800},
                                                           {0.5, kHourly, 86400, 900},
                                                           {1, kHourly, 600, 600 + 2400},
                                                           {1, 2 * kHourly, 0, 1800},
                                                           {1, kHourly, -5, 3600},
                                                           {0, kHourly, 0, 0},
                                                           {-0.2, kHourly, 60, 0}}) {
        EXPECT_NEAR(SecondsToMake(left, perSecond, boosted), seconds, 1e-6) << left << " with " << boosted;
    }
    EXPECT_TRUE(std::isinf(SecondsToMake(1, 0, 100))) << "nothing is made";
}

TEST(Placement, JudgesAnItemBesideOnePlatform) {
    struct Case {
        Footprint item;
        bool stands = false;
        bool drops = false;
    };
    // The platform covers columns 10 to 14 of row 5. An item 3 wide at 13 has its middle column,
    // 14, on it but column 15 over nothing, so only the centre rule accepts it.
    const Case cases[] = {
        {{11, 6, 3, 2, Mount::OnPlatform}, true, true},   {{13, 6, 3, 2, Mount::OnPlatform}, true, false},
        {{14, 6, 3, 2, Mount::OnPlatform}, false, false}, {{10, 3, 2, 2, Mount::UnderPlatform}, true, true},
        {{10, 0, 2, 2, Mount::OnPlatform}, false, false}, {{10, 28, 2, 2, Mount::UnderPlatform}, false, false},
        {{14, 4, 2, 2, Mount::OnAir}, false, false},      {{98, 28, 2, 2, Mount::OnAir}, true, true},
        {{INT_MAX, 0, 2, 2, Mount::OnAir}, false, false}, {{0, -1, 2, 2, Mount::OnAir}, false, false},
    };
    for (const auto& [item, stands, drops] : cases) {
        const Footprint land[] = {item, {10, 5, 5, 1, Mount::Platform}};
        SCOPED_TRACE(testing::Message() << item.x << ", " << item.y);
        EXPECT_EQ(!FindMisplacement(land, Support::CentreColumn), stands);
        EXPECT_EQ(!FindMisplacement(land, Support::WholeWidth), drops);
    }
}

}  // namespace
}  // namespace zorvers::rules
