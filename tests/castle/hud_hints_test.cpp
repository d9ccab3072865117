/*
 * Opens the hint of four HUD counters in turn and checks by screen rectangles that the bubble
 * stays on the screen and off all six counters. Each case starts its own game with a screen size
 * and language of its own, since both can change where things are laid out.
 */
#include <gtest/gtest.h>

#include "castle/ui_manager.h"
#include "platform/scene/engine.h"
#include "platform/ui/canvas.h"
#include "playtest/playtest.h"

namespace zorvers {
namespace {

struct Shape {
    const char* name;
    Vec2 screen;
    Language language;
};

// GoogleTest finds this overload by the argument's type and prints the name of the case in its
// messages instead of raw bytes.
void PrintTo(const Shape& shape, std::ostream* out) { *out << shape.name; }

class HudHints : public testing::TestWithParam<Shape> {
protected:
    // GoogleTest sets the parameter before it constructs the fixture, so GetParam can be used in
    // this initializer.
    Playtest game{{.screenSize = GetParam().screen, .language = GetParam().language, .veteran = true}};
};

// The bubble that a counter opens lies whole on the screen and leaves every counter of the HUD readable, the one that
// was tapped among them.
TEST_P(HudHints, ACountersHintCoversNoCounter) {
    game.Wait(2);
    const UIManager& hud = *UIManager::instance;
    const std::pair<Ref<Object>, const char*> counters[] = {{hud.Gold, "gold"},     {hud.Gem, "gems"},
                                                            {hud.Elixir, "elixir"}, {hud.XP, "experience"},
                                                            {hud.Cup, "cups"},      {hud.Key, "keys"}};
    const Rect screen{{}, Engine::ScreenSize()};
    for (const char* tapped :
         {"Overlay/Gold Holder", "Overlay/Gem Holder", "Overlay/Elixir Holder", "Overlay/Key Holder"}) {
        game.Tap(tapped);
        game.Wait(0.5f);
        const Rect bubble = Canvas::ScreenRect(*hud.HintBubble);
        ASSERT_TRUE(hud.HintBubble->ActiveInTree()) << tapped;
        // The overlap with the screen equals the bubble only if no edge sticks out.
        EXPECT_EQ(bubble.Intersection(screen), bubble) << "the hint of " << tapped << " leaves the screen";
        for (const auto& [counter, name] : counters) {
            EXPECT_TRUE(bubble.Intersection(Canvas::ScreenRect(*counter)).Empty())
                << "the hint of " << tapped << " covers the " << name << " counter";
        }
        // Closes the hint by its background, so that it does not stand in the way of the next
        // counter's tap.
        game.Tap("HintBG");
        game.Wait(0.3f);
    }
}

// The last argument names each case after its shape. GoogleTest accepts only letters, digits and
// underscores there, and the names must differ.
INSTANTIATE_TEST_SUITE_P(Shapes, HudHints,
                         testing::Values(Shape{"Wide", {1280, 720}, Language::English},
                                         Shape{"SquarerInArabic", {1024, 768}, Language::Arabic},
                                         Shape{"Widest", {1600, 720}, Language::English}),
                         [](const auto& info) { return std::string{info.param.name}; });

}  // namespace
}  // namespace zorvers
