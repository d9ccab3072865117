#include "platform/render/still_picture.h"

#include "platform/render/camera.h"
#include "platform/render/fog.h"
#include "platform/render/frame.h"
#include "platform/render/offscreen.h"
#include "platform/render/renderer.h"
#include "support/view_test.h"

namespace zorvers {
namespace {

/// A view with sky and fog over a crowd of balls that stand still, and a box that moves through them.
class StillPictureTest : public ViewTest {
protected:
    StillPictureTest() : ViewTest({160, 120}, {0, 0, -16}) {
        camera.sky = {Rgb(0x40a0ff), Rgb(0xffe0a0)};
        Fog& fog = camera.Owner().Add<Fog>();
        fog.color = kWhite;
        fog.start = 10;
        fog.end = 40;
        for (int x = -4; x <= 4; ++x) {
            for (int y = -2; y <= 2; ++y)
                balls.push_back(&PlaceModel("ball 1.4 #c08040 ink=.3", {x * 1.6f, y * 1.6f, x}));
        }
        box = &PlaceModel("box 2 #3060c0 round=0 ink=.4", {-6, 0, -1});
        Gl::RequireContext();
        screen.emplace(Engine::ScreenSize(), false);
    }

    /// Draws a frame on the screen, moving the box first.
    Bitmap Frame() {
        box->SetPosition(box->Position() + Vec3{0.4f, 0.1f, 0});
        DrawFrame(screen->Target());
        return screen->Read();
    }

    /// The same frame with every model drawn.
    Bitmap DrawnAfresh() {
        StillPicture::enabled = false;
        DrawFrame(screen->Target());
        StillPicture::enabled = true;
        return screen->Read();
    }

    /// Draws a frame both ways and counts the pixels that differ.
    int Differences() {
        const Bitmap shown = Frame(), drawn = DrawnAfresh();
        int count = 0;
        for (auto one = shown.rgba.begin(), other = drawn.rgba.begin(); one != shown.rgba.end(); one += 4, other += 4)
            count += !std::equal(one, one + 4, other);
        return count;
    }

    std::vector<Object*> balls;
    Object* box = nullptr;
    std::optional<Offscreen> screen;
};

TEST_F(StillPictureTest, AStillViewShowsWhatDrawingEverythingShowsAlsoAfterAnyChange) {
    for (int i = 0; i < 3; ++i) Frame();
    const std::size_t laidBefore = StillPicture::laid;

    const std::vector<std::pair<std::string, std::function<void()>>> changes = {
        {"the box moved", [] {}},
        {"a ball tinted", [&] { TintTree(*balls[7], Rgb(0x80ff80)); }},
        {"a ball moved",
         [&] {
             balls[20]->SetPosition(balls[20]->Position() + Vec3{0, 0.3f, 0});
         }},
        {"a ball hidden", [&] { balls[30]->SetActive(false); }},
        {"the camera moved",
         [&] {
             camera.Owner().SetPosition({0.2f, 0, -16});
         }},
        {"the sky changed",
         [&] {
             camera.sky = {Rgb(0x102040), Rgb(0xffe0a0)};
         }},
    };
    for (const auto& [change, make] : changes) {
        make();
        // A changed model is drawn at once, then kept again once it has stood still.
        for (int frame = 0; frame < 4; ++frame) EXPECT_EQ(Differences(), 0) << change << ", " << frame;
    }
    EXPECT_GE(StillPicture::laid - laidBefore, changes.size() * 2);
}

TEST_F(StillPictureTest, ModelsThatAllMoveAreDrawnAsEver) {
    for (Object* ball : balls) ball->SetActive(false);
    for (int i = 0; i < 3; ++i) Frame();
    const std::size_t laidBefore = StillPicture::laid;
    for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(Differences(), 0);
    EXPECT_EQ(StillPicture::laid, laidBefore);
}

}  // namespace
}  // namespace zorvers
