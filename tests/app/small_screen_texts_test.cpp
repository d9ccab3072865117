#include <fmt/format.h>
#include <gmock/gmock.h>

#include "playtest/playtest.h"
#include "playtest/targets.h"
#include "run/attack_journey.h"

namespace zorvers {
namespace {

/// The smallest em, in pixels, that a label may be drawn at and still be read at arm's length.
constexpr float kReadable = 13;

struct Screenful {
    const char* name;
    const char* script;
    /// Something that the screen shows, so that an empty screen cannot pass.
    const char* shows;
};

// Screens whose small labels once fell below the floor: the league cards' rarity plates at both ends of the cup road,
// the chat's room capacity, the elixir mine's count seen from the castle's whole view after a room, and the settings'
// links.
const Screenful kScreens[] = {
    {"cup road", "tap Cup Holder\nwait 2", "TypeHolder"},
    {"cup road's start", "tap Cup Holder\nwait 1\ntap ToStart\nwait 2", "league_1/TypeHolder"},
    {"chat", "tap OverlayButtons/Chat Button\nwait 1", "Onlines"},
    {"castle, back from a room", "wait 3\ntap Bank Room\nwait 2\ntap CastleCommands/Command0\nwait 1",
     "ElixirMine Room/RoomInfo/Progress"},
    {"settings", "tap Settings Button\nwait 1", "Links/MoreGames"},
};

std::vector<std::string> SmallTexts() {
    std::vector<std::string> small;
    for (const DrawnText& text : TextsBelow(kReadable))
        small.push_back(fmt::format("{} \"{}\" {:.1f} px", text.object->Path(), text.shown, text.pixels));
    return small;
}

class SmallScreenTexts : public testing::TestWithParam<Language> {};

TEST_P(SmallScreenTexts, AreDrawnLargeEnoughToRead) {
    // The smallest screen shrinks the interface the most, the wide ones frame the castle the farthest.
    for (const Vec2& shape : {Vec2{1024, 768}, Vec2{1600, 720}}) {
        for (const Screenful& screen : kScreens) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", screen.name, shape.x, shape.y));
            Playtest game{{.screenSize = shape, .language = GetParam(), .veteran = true}};
            game.Wait(0.5f);
            game.Run(screen.script);
            ASSERT_TRUE(game.Sees(screen.shows));
            EXPECT_THAT(SmallTexts(), testing::IsEmpty());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, SmallScreenTexts,
                         testing::Values(Language::English, Language::Local, Language::Arabic));

/// A lost defense in the battle log, whose replay and revenge buttons name themselves in a word each.
class SmallBattleLogTexts : public AttackJourney, public testing::WithParamInterface<Language> {
protected:
    SmallBattleLogTexts() : AttackJourney({.screenSize = {1024, 768}, .language = GetParam(), .veteran = true}) {}
};

TEST_P(SmallBattleLogTexts, AreDrawnLargeEnoughToRead) {
    const std::string defender = Defenders(1)[0];
    Win(defender);
    game.Restart("player");
    game.Until("DefenseRow/Revenge");
    game.Wait(1);
    ASSERT_TRUE(game.Sees("DefenseRow/Replay"));
    EXPECT_THAT(SmallTexts(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Languages, SmallBattleLogTexts,
                         testing::Values(Language::English, Language::Local, Language::Arabic));

}  // namespace
}  // namespace zorvers
