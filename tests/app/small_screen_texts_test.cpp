#include <fmt/format.h>
#include <gmock/gmock.h>

#include "playtest/playtest.h"
#include "playtest/targets.h"

namespace zorvers {
namespace {

/// The smallest em, in pixels, that a label may be drawn at on a 1024x768 screen and still be read at arm's length.
constexpr float kReadable = 13;

struct Screenful {
    const char* name;
    const char* script;
    /// Something that the screen shows, so that an empty screen cannot pass.
    const char* shows;
};

// Screens whose small labels once fell below the floor: the league cards' rarity plates at both ends of the cup road,
// the chat's room capacity, and the elixir mine's count seen from the castle's whole view.
const Screenful kScreens[] = {
    {"cup road", "tap Cup Holder\nwait 2", "TypeHolder"},
    {"cup road's start", "tap Cup Holder\nwait 1\ntap ToStart\nwait 2", "league_1/TypeHolder"},
    {"chat", "tap OverlayButtons/Chat Button\nwait 1", "Onlines"},
    {"castle", "wait 3", "ElixirMine Room/RoomInfo/Progress"},
};

class SmallScreenTexts : public testing::TestWithParam<Language> {};

TEST_P(SmallScreenTexts, AreDrawnLargeEnoughToRead) {
    for (const Screenful& screen : kScreens) {
        SCOPED_TRACE(screen.name);
        Playtest game{{.screenSize = {1024, 768}, .language = GetParam(), .veteran = true}};
        game.Wait(0.5f);
        game.Run(screen.script);
        ASSERT_TRUE(game.Sees(screen.shows));
        std::vector<std::string> small;
        for (const DrawnText& text : TextsBelow(kReadable))
            small.push_back(fmt::format("{} \"{}\" {:.1f} px", text.object->Path(), text.shown, text.pixels));
        EXPECT_THAT(small, testing::IsEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, SmallScreenTexts,
                         testing::Values(Language::English, Language::Local, Language::Arabic));

}  // namespace
}  // namespace zorvers
