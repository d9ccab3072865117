#include <gmock/gmock.h>

#include "core/services/localization_manager.h"
#include "core/ui/kit/kit.h"
#include "playtest/playtest.h"
#include "playtest/targets.h"

namespace zorvers {
namespace {

using namespace kit;

float X(std::string_view target) {
    const std::vector<Sighting> found = Look(target);
    EXPECT_FALSE(found.empty()) << target;
    return found.empty() ? 0 : found.front().position.x;
}

/// The parts of the kit that a screen lays out by hand, in a language of either direction.
class KitReadingDirection : public testing::TestWithParam<bool> {
protected:
    bool FromTheRight() const { return GetParam(); }

    Playtest Open() {
        return Playtest{{.scene = [this] {
            LocalizationManager::RightToLeft = FromTheRight();
            Object& screen = Screen("Screen");
            const DialogParts frame = Dialog(screen, "Prize", {}, {1400, 800});
            Object& cells = Grid(frame.body, "Cells", AlongTop(260), {200, 100}, 20);
            // Two to a row, so that the third stands alone under the first.
            cells.Get<GridLayout>()->columns = 2;
            for (const Name name : {"First", "Second", "Third"}) Panel(cells, name, Surface::Tile, Sized(200, 100));
            Bar(frame.body, "Progress", Centered({0, 0}, {600, 50})).slider.SetValue(0.3f);
            Picture(frame.body, "Icons/Next", At(anchor::kBottom, {-300, 20}, {80, 80})).Owner().name = "Onwards";
            Object& step = Row(frame.body, "Step", AlongBottom(100, 20), 10);
            KeepLeftToRight(step);
            Panel(step, "From", Surface::Tile, Sized(80, 80));
            Picture(step, "Icons/Next", Sized(80, 80)).Owner().name = "Arrow";
            Panel(step, "To", Surface::Tile, Sized(80, 80));
            // A panel that turns whole must not turn its close button back.
            Object& card = Panel(screen, "Card", Surface::Paper, Centered({0, 0}, {400, 300}));
            CloseButton(card, Around(anchor::kTopRight, {-30, -30}, {80, 80}));
            MirrorWhenReadFromRight(card);
        }}};
    }
};

TEST_P(KitReadingDirection, PartsStartWhereReadingStartsAndKeptOnesStay) {
    Playtest game = Open();
    game.Wait(0.2f);
    const bool right = FromTheRight();
    EXPECT_EQ(X("Prize/Panel/Close") < X("Prize/Panel"), right);
    EXPECT_EQ(X("Card/Close") < X("Card"), right);

    EXPECT_EQ(X("Cells/First") > X("Cells/Second"), right);
    EXPECT_NEAR(X("Cells/Third"), X("Cells/First"), 1);

    // A bar filled to 0.3 has its fill on the side where reading starts.
    EXPECT_EQ(X("Progress/Track/Fill") > X("Progress"), right);

    EXPECT_EQ(Look("Onwards").front().object->LocalScale().x < 0, right);
    EXPECT_GT(Look("Step/Arrow").front().object->LocalScale().x, 0);
    EXPECT_LT(X("Step/From"), X("Step/To"));
}

INSTANTIATE_TEST_SUITE_P(Directions, KitReadingDirection, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "FromTheRight" : "FromTheLeft";
                         });

}  // namespace
}  // namespace zorvers
