/*
 * Checks that a scripted tap works only where a player's would, and that errors thrown inside the
 * game reach the test as PlaytestError.
 */
#include "core/ui/kit/kit.h"

#include <gmock/gmock.h>

#include "playtest/playtest.h"

namespace zorvers {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(PlaytestTest, ATapReachesAKitButtonByNameOrTextAndFailsWhenAPlayerCouldNotMakeIt) {
    int taps = 0;
    Ref<Object> cover;
    Playtest game{{.scene = [&] {
        Object& screen = kit::Screen("Screen");
        const kit::DialogParts frame = kit::Dialog(screen, "Prize", {}, {800, 560});
        Button& take = kit::TextButton(frame.body, "Take", "Take it", kit::Sized(kit::kButtonSize));
        take.onClick.Add(take, [&] { ++taps; });
        // Centred 3000 to the side, so it exists but lies outside the screen.
        kit::TextButton(screen, "Away", "Away", kit::Centered({3000, 0}, kit::kButtonSize));
        kit::Label(frame.body, "no_such_key", kit::AlongTop(60));
        // Made last to lie over the buttons, and kept inactive until the plain taps have passed.
        cover = kit::Backdrop(screen, 0).Owner();
        cover->SetActive(false);
    }}};

    // Names the same button by path and by its quoted text, hence two taps.
    game.Run("tap Prize/Take\ntap \"Take it\"");
    EXPECT_EQ(taps, 2);
    EXPECT_THAT(TextFaults(), testing::ElementsAre(HasSubstr("IS A RAW KEY")));
    EXPECT_THAT([&] { game.Tap("Away"); }, ThrowsMessage<PlaytestError>(HasSubstr("is not on the screen")));
    cover->SetActive(true);
    EXPECT_THAT([&] { game.Tap("Take"); }, ThrowsMessage<PlaytestError>(HasSubstr("is covered by Screen/Backdrop")));

    // Thrown from a delayed call, so it surfaces during Wait.
    cover->Add<Button>().CallLater("Fail", 0.1f, [] { throw std::runtime_error{"broken"}; });
    EXPECT_THAT([&] { game.Wait(1); }, ThrowsMessage<PlaytestError>(HasSubstr("broken")));
}

}  // namespace
}  // namespace zorvers
