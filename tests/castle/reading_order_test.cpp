#include <gmock/gmock.h>

#include "playtest/playtest.h"
#include "playtest/targets.h"

namespace zorvers {
namespace {

class ReadingOrder : public testing::TestWithParam<Language> {
protected:
    bool FromTheRight() const { return GetParam() != Language::English; }
    static float X(std::string_view target) {
        const std::vector<Sighting> found = Look(target);
        EXPECT_FALSE(found.empty()) << target;
        return found.empty() ? 0 : found.front().position.x;
    }
};

// A row of tabs starts where its language starts reading, and so does a card and the page it lies on: its icon
// comes before its name.
TEST_P(ReadingOrder, RowsAndCardsStartWhereTheLanguageStartsReading) {
    Playtest game{{.language = GetParam(), .veteran = true}};
    game.Wait(2);
    game.Tap("ZorvCenterButton");
    game.Tap("DefenseTab");
    game.Wait(1);
    EXPECT_EQ(X("DefenseTab") > X("SingleTab"), FromTheRight());
    EXPECT_EQ(X("Report/Line/Icon") > X("Report/Line/Text"), FromTheRight());
    EXPECT_EQ(X("Traps") < X("Report"), FromTheRight());
}

INSTANTIATE_TEST_SUITE_P(Languages, ReadingOrder,
                         testing::Values(Language::English, Language::Local, Language::Arabic));

}  // namespace
}  // namespace zorvers
