#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/camera.h"
#include "platform/render/capture.h"
#include "platform/render/painter.h"
#include "platform/render/sprite.h"
#include "support/engine_test.h"

namespace zorvers {
namespace {

/// A 100 x 100 screen that shows the world from -5 to 5.
class RenderTest : public EngineTest {
protected:
    RenderTest() {
        Engine::SetScreenSize({100, 100});
        camera.Owner().SetPosition({0, 0, -20});
        camera.orthographic = true;
        camera.background = Rgb(0x0000ff);
    }
    ~RenderTest() override { paintCanvases = canvases; }

    /// Counting from the top left.
    static void ExpectPixel(const Bitmap& shot, int x, int y, std::uint32_t rgb) {
        for (int channel = 0; channel < 3; ++channel) {
            EXPECT_NEAR(shot.rgba[4 * (y * shot.width + x) + channel], rgb >> (16 - 8 * channel) & 255, 3)
                << "at " << x << ", " << y;
        }
    }

    static void PaintOverScreen(std::function<void(Painter&)> paint) {
        paintCanvases = [paint](Painter& painter, const Camera* owner) {
            if (owner) return;
            painter.SetView(glm::ortho(0.f, 100.f, 0.f, 100.f, -100.f, 100.f), false);
            paint(painter);
        };
    }

    static void Fill(Painter& painter, const Sprite& sprite) {
        const auto corner = [&](Vec2 at) {
            return FlatVertex{{at * 100.f, 0}, sprite.Uv().min + at * sprite.Uv().Size(), kWhite};
        };
        const FlatVertex quad[] = {corner({0, 0}), corner({1, 0}), corner({1, 1}),
                                   corner({0, 0}), corner({1, 1}), corner({0, 1})};
        painter.Triangles(&sprite.Pixels(), quad, false);
    }

    Camera& camera = Object::Create("Camera").Add<Camera>();
    const decltype(paintCanvases) canvases = paintCanvases;
};

TEST_F(RenderTest, PicturesAreUprightClippedAndBlendedWithoutDarkFringes) {
    const Sprite halfRedOverClear{std::make_shared<Texture>(Bitmap{1, 2, {255, 0, 0, 128, 0, 255, 0, 0}})};
    PaintOverScreen([&](Painter& painter) {
        painter.SetClip(Rect{{0, 0}, {50, 100}});
        Fill(painter, halfRedOverClear);
    });
    const Bitmap shot = *DecodeImage(EncodePng(CaptureScreen()));
    ExpectPixel(shot, 20, 10, 0x80007f);
    ExpectPixel(shot, 20, 50, 0x3f00c0);
    ExpectPixel(shot, 20, 90, 0x0000ff);
    ExpectPixel(shot, 80, 10, 0x0000ff);
    EXPECT_FALSE(DecodeImage("no picture"));
}

TEST_F(RenderTest, EveryShippedSpriteAndIconShowsSomething) {
    Engine::SetScreenSize({32, 32});
    const Bitmap empty = CaptureScreen();
    ASSERT_TRUE(Sprite::Find("Particles/Dot"));
    EXPECT_FALSE(Sprite::Find("../Particles/Dot"));
    for (const std::string& path : Sprite::AllPaths()) {
        PaintOverScreen([&](Painter& painter) { Fill(painter, Sprite::Load(path)); });
        EXPECT_TRUE(CaptureScreen().rgba != empty.rgba) << path;
    }
}

}  // namespace
}  // namespace zorvers
