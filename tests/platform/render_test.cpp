#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/camera.h"
#include "platform/render/capture.h"
#include "platform/render/fog.h"
#include "platform/render/line_renderer.h"
#include "platform/render/model.h"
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

    static void PaintOverScreen(const std::function<void(Painter&)>& paint) {
        paintCanvases = [paint](Painter& painter, const Camera* owner) {
            if (owner) return;
            painter.SetView(glm::ortho(0.f, 100.f, 0.f, 100.f, -100.f, 100.f), false);
            paint(painter);
        };
    }

    static void Fill(Painter& painter, const Sprite& sprite, float side = 100) {
        const auto corner = [&](Vec2 at) {
            return FlatVertex{{at * side, 0}, sprite.Uv().min + at * sprite.Uv().Size(), kWhite};
        };
        const FlatVertex quad[] = {corner({0, 0}), corner({1, 0}), corner({1, 1}),
                                   corner({0, 0}), corner({1, 1}), corner({0, 1})};
        painter.Triangles(&sprite.Pixels(), quad, false);
    }

    static Object& Place(std::string_view model, Vec3 position) {
        Object& object = Object::Create("Model");
        object.SetPosition(position);
        BuildModel(object, model);
        return object;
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

TEST_F(RenderTest, PicturesDrawnSmallShowTheMeanOfTheirPixelsAlsoWhereTheyWereWrittenLater) {
    Bitmap stripes{64, 64, std::vector<std::uint8_t>(64 * 64 * 4, 255)};
    for (int i = 0; i < 64 * 64; i += 2) std::fill_n(stripes.rgba.begin() + 4 * i, 3, 0);
    const Sprite striped{std::make_shared<Texture>(stripes)};
    const auto written = std::make_shared<Texture>(64, 64);
    const auto block = [](std::uint32_t rgb) {
        Bitmap bitmap{32, 64, {}};
        const auto byte = [&](int shift) { return static_cast<std::uint8_t>(rgb >> shift & 255); };
        for (int i = 0; i < 32 * 64; ++i) bitmap.rgba.insert(bitmap.rgba.end(), {byte(16), byte(8), byte(0), 255});
        return bitmap;
    };
    written->Write(0, 0, block(0xff0000));
    PaintOverScreen([&](Painter& painter) {
        Fill(painter, striped, 8);
        painter.SetView(glm::ortho(-50.f, 50.f, -50.f, 50.f, -100.f, 100.f), false);
        Fill(painter, Sprite{written}, 16);
    });
    Bitmap shot = CaptureScreen();
    ExpectPixel(shot, 3, 96, 0x808080);
    ExpectPixel(shot, 53, 45, 0xff0000);
    ExpectPixel(shot, 61, 45, 0x0000ff);

    written->Write(32, 0, block(0x00ff00));
    shot = CaptureScreen();
    ExpectPixel(shot, 53, 45, 0xff0000);
    ExpectPixel(shot, 61, 45, 0x00ff00);
}

TEST_F(RenderTest, ModelsShowTheirOwnColourInsideAnOutlineWithTintFlashAndDepth) {
    const char* box = "box 2 #c08040 round=0 ink=.4";
    Place(box, {-3, 3, 0}).SetLocalScale({-1, 1, 1});
    TintTree(Place(box, {0, 3, 0}), {1, 0.5f, 0, 1});
    FlashTree(Place(box, {3, 3, 0}), kWhite);
    TintTree(Place(box, {-3, 0, 0}), kWhite.WithAlpha(0.5f));
    Place(box, {0, 0, 0}).layer = 3;
    camera.layers = ~MaskOf(3);
    Place(box, {3, 0, 0}).Add<PaintedTree>();
    Place(box, {0, -3, 0});
    Object::Create("Line").Add<LineRenderer>().points = {{-5, -3, 4}, {5, -3, 4}};
    Object::FindByType<LineRenderer>()->width = 1;

    const Bitmap shot = CaptureScreen();
    ExpectPixel(shot, 20, 20, 0xc08040);
    ExpectPixel(shot, 8, 20, 0x2b1a33);
    ExpectPixel(shot, 50, 20, 0xc04000);
    ExpectPixel(shot, 80, 20, 0xffffff);
    ExpectPixel(shot, 20, 50, 0x60409f);
    ExpectPixel(shot, 50, 50, 0x0000ff);
    ExpectPixel(shot, 80, 50, 0x0000ff);
    ExpectPixel(shot, 50, 80, 0xc08040);
    ExpectPixel(shot, 20, 80, 0xffffff);
}

TEST_F(RenderTest, ACameraDrawsSkyAndFogUprightIntoATextureThatOutlivesARestart) {
    const auto picture = std::make_shared<Texture>(64, 64);
    camera.target = picture;
    camera.orthographic = false;
    camera.sky = {Rgb(0x00ff00), Rgb(0x00ff00), kBlack};
    Fog& fog = camera.Owner().Add<Fog>();
    fog.color = kWhite;
    fog.start = 0;
    fog.end = 40;
    Place("box 6,6,2 #ff0000 round=0 plain", {0, -6, 1});
    CaptureScreen();

    engine.emplace(EngineOptions{.screenSize = {100, 100}});
    PaintOverScreen([&](Painter& painter) { Fill(painter, Sprite{picture}); });
    const Bitmap shot = CaptureScreen();
    ExpectPixel(shot, 50, 20, 0x00ff00);
    ExpectPixel(shot, 50, 76, 0xff8080);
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
