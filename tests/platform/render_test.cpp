/*
 * Draws small scenes and flat pictures, captures the screen and compares single pixels with
 * colours worked out by hand. PaintOverScreen puts a test's own painting into the global
 * paintCanvases, and CaptureScreen then runs it. Painting counts y upwards from the bottom left,
 * while ExpectPixel counts rows from the top, so what is painted at y 90 is checked near row 10.
 * Models are instead placed before the fixture's camera. The ramp tests check which textures can
 * be replaced by coloured vertices, and that the result looks the same.
 */
#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/camera.h"
#include "platform/render/capture.h"
#include "platform/render/fog.h"
#include "platform/render/line_renderer.h"
#include "platform/render/painter.h"
#include "platform/render/sprite.h"
#include "platform/ui/brush.h"
#include "support/view_test.h"

namespace zorvers {
namespace {

/// A 100 x 100 screen that shows the world from -5 to 5.
class RenderTest : public ViewTest {
protected:
    RenderTest() : ViewTest({100, 100}, {0, 0, -20}) {
        // One unit covers ten pixels, so the point x, y shows at column 50 + 10x and row 50 - 10y.
        camera.orthographic = true;
        camera.background = Rgb(0x0000ff);
    }
    // paintCanvases is global; without this the next test would still run this one's painting,
    // with references to variables that are gone.
    ~RenderTest() override { paintCanvases = canvases; }

    /// Counting from the top left.
    static void ExpectPixel(const Bitmap& shot, int x, int y, std::uint32_t rgb) {
        for (int channel = 0; channel < 3; ++channel) {
            // The shift takes 16, 8 and 0 bits for red, green and blue. A difference of 3 allows
            // for rounding in blending.
            EXPECT_NEAR(shot.rgba[4 * (y * shot.width + x) + channel], rgb >> (16 - 8 * channel) & 255, 3)
                << "at " << x << ", " << y;
        }
    }

    static void PaintOverScreen(const std::function<void(Painter&)>& paint) {
        // The function is copied but runs later, during a capture, so whatever it holds by
        // reference must live until then.
        paintCanvases = [paint](Painter& painter, const Camera* owner) {
            // The hook is also called for single cameras; the call without an owner is the one for
            // the whole screen.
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

    // Saved when the fixture is built, before a test can replace the hook.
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
    // Halfway between the two texels the alpha is 64, which gives a quarter of red over blue. The
    // clear texel's green must not show: mixing colours without weighting them by alpha would give
    // about 0x20 each of red and green.
    ExpectPixel(shot, 20, 50, 0x3f00c0);
    ExpectPixel(shot, 20, 90, 0x0000ff);
    // Right of the clip, which ends at x 50.
    ExpectPixel(shot, 80, 10, 0x0000ff);
    EXPECT_FALSE(DecodeImage("no picture"));
}

TEST_F(RenderTest, PicturesDrawnSmallShowTheMeanOfTheirPixelsAlsoWhereTheyWereWrittenLater) {
    Bitmap stripes{64, 64, std::vector<std::uint8_t>(64 * 64 * 4, 255)};
    // Blackens every second pixel but leaves its alpha, which makes columns one pixel wide. At an
    // eighth of the size each screen pixel covers four black and four white columns, so the mean
    // is 0x80; sampling single texels would give black or white.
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
        // Moves the origin to the middle of the screen, so the second picture covers columns 50 to
        // 66 and its halves meet at 58.
        painter.SetView(glm::ortho(-50.f, 50.f, -50.f, 50.f, -100.f, 100.f), false);
        Fill(painter, Sprite{written}, 16);
    });
    Bitmap shot = CaptureScreen();
    ExpectPixel(shot, 3, 96, 0x808080);
    ExpectPixel(shot, 53, 45, 0xff0000);
    ExpectPixel(shot, 61, 45, 0x0000ff);

    // The texture has already been drawn small, so its reduced copies must be renewed for the part
    // written now.
    written->Write(32, 0, block(0x00ff00));
    shot = CaptureScreen();
    ExpectPixel(shot, 53, 45, 0xff0000);
    ExpectPixel(shot, 61, 45, 0x00ff00);
}

TEST_F(RenderTest, ModelsShowTheirOwnColourInsideAnOutlineWithTintFlashAndDepth) {
    const char* box = "box 2 #c08040 round=0 ink=.4";
    // Negative scale turns the triangles' winding round, and the box must still show its outer
    // faces.
    PlaceModel(box, {-3, 3, 0}).SetLocalScale({-1, 1, 1});
    TintTree(PlaceModel(box, {0, 3, 0}), {1, 0.5f, 0, 1});
    FlashTree(PlaceModel(box, {3, 3, 0}), kWhite);
    TintTree(PlaceModel(box, {-3, 0, 0}), kWhite.WithAlpha(0.5f));
    PlaceModel(box, {0, 0, 0}).layer = 3;
    camera.layers = ~MaskOf(3);
    PlaceModel(box, {3, 0, 0}).Add<PaintedTree>();
    PlaceModel(box, {0, -3, 0});
    // The line lies at z 4, behind the box as seen from the camera at z -20: hidden at column 50,
    // visible at column 20.
    Object::Create("Line").Add<LineRenderer>().points = {{-5, -3, 4}, {5, -3, 4}};
    Object::FindByType<LineRenderer>()->width = 1;

    const Bitmap shot = CaptureScreen();
    ExpectPixel(shot, 20, 20, 0xc08040);
    // Column 8 is about x -4.2, just outside the box's edge at -4, where the outline lies.
    ExpectPixel(shot, 8, 20, 0x2b1a33);
    // The tint multiplies each channel: c0 * 1, 80 * 0.5 = 40 and 40 * 0 = 0.
    ExpectPixel(shot, 50, 20, 0xc04000);
    ExpectPixel(shot, 80, 20, 0xffffff);
    // Half of c08040 is 604020, and half of the blue background adds 7f to the last channel.
    ExpectPixel(shot, 20, 50, 0x60409f);
    ExpectPixel(shot, 50, 50, 0x0000ff);
    // A PaintedTree is left out of the camera's own picture, so the background shows.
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
    PlaceModel("box 6,6,2 #ff0000 round=0 plain", {0, -6, 1});
    // Fills the texture, which has to keep its pixels when the engine is replaced below.
    CaptureScreen();

    engine.emplace(EngineOptions{.screenSize = {100, 100}});
    PaintOverScreen([&](Painter& painter) { Fill(painter, Sprite{picture}); });
    const Bitmap shot = CaptureScreen();
    ExpectPixel(shot, 50, 20, 0x00ff00);
    // The box's front is at z 0, 20 from the camera, halfway between the fog's start and end, so
    // red is mixed half with white. The sky above keeps its plain green.
    ExpectPixel(shot, 50, 76, 0xff8080);
}

TEST_F(RenderTest, EveryShippedSpriteAndIconShowsSomething) {
    // Fill still covers everything, since the view is always 100 units wide whatever the number of
    // pixels.
    Engine::SetScreenSize({32, 32});
    // Taken before any sprite is painted; a sprite that leaves each pixel as it is here counts as
    // showing nothing.
    const Bitmap empty = CaptureScreen();
    ASSERT_TRUE(Sprite::Find("Particles/Dot"));
    EXPECT_FALSE(Sprite::Find("../Particles/Dot"));
    for (const std::string& path : Sprite::AllPaths()) {
        PaintOverScreen([&](Painter& painter) { Fill(painter, Sprite::Load(path)); });
        EXPECT_TRUE(CaptureScreen().rgba != empty.rgba) << path;
    }
}

/// `rows` colours, top first, each repeated across `width` pixels; or, turned, one colour to each column.
Bitmap Stripes(const std::vector<std::uint32_t>& rows, int width, bool turned = false) {
    Bitmap bitmap{turned ? static_cast<int>(rows.size()) : width, turned ? width : static_cast<int>(rows.size()), {}};
    bitmap.rgba.resize(4u * bitmap.width * bitmap.height);
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            // These colours are 0xRRGGBBAA, with alpha in the lowest byte, so channel 0 takes the
            // top eight bits.
            const std::uint32_t rgba = rows[turned ? x : y];
            for (int channel = 0; channel < 4; ++channel)
                bitmap.rgba[4u * (y * bitmap.width + x) + channel] = rgba >> (24 - 8 * channel) & 255;
        }
    }
    return bitmap;
}

// Keeps the colour and lets alpha rise from 0 in the first row to 255 in the last. With 64 rows,
// row 21 gets 85, or 28 when bent. The count must be at least 2, as count - 1 is a divisor.
std::vector<std::uint32_t> Fade(int count, std::uint32_t rgb, bool bent = false) {
    std::vector<std::uint32_t> rows;
    for (int i = 0; i < count; ++i) {
        const float share = static_cast<float>(i) / static_cast<float>(count - 1);
        rows.push_back(rgb << 8 | static_cast<std::uint32_t>(std::lround(255 * (bent ? share * share : share))));
    }
    return rows;
}

TEST(TextureRamp, OnlyEvenGradientsAndFlatColoursAreRamps) {
    struct Case {
        const char* what{};
        Bitmap pixels;
        std::optional<bool> vertical;
    };
    std::vector<std::uint32_t> spotted = Fade(32, 0xffffff);
    Bitmap withSpot = Stripes(spotted, 4);
    // Changes one byte, the red of column 2 in row 10 of a picture 4 wide, which is enough to make
    // it no ramp.
    withSpot.rgba[4 * (10 * 4 + 2)] = 0;
    const Case cases[] = {
        {"flat", Stripes({0x336699ff, 0x336699ff}, 5), true},
        {"fading down", Stripes(Fade(64, 0xff8000), 3), true},
        {"fading across", Stripes(Fade(40, 0x20c0ff), 6, true), false},
        {"curved", Stripes(Fade(64, 0xffffff, true), 3), std::nullopt},
        {"one texel off", withSpot, std::nullopt},
    };
    for (const Case& item : cases) {
        const Texture texture{item.pixels};
        const std::optional<Ramp>& ramp = texture.AsRamp();
        ASSERT_EQ(ramp.has_value(), item.vertical.has_value()) << item.what;
        if (ramp) {
            EXPECT_EQ(ramp->vertical, *item.vertical) << item.what;
        }
    }
    EXPECT_FALSE(Texture(8, 8).AsRamp()) << "a texture that is written to";
}

/// Records what a brush hands on.
struct CountingPainter final : Painter {
    void SetView(const Mat4&, bool) override {}
    void SetClip(std::optional<Rect>) override {}
    void Triangles(const Texture* texture, std::span<const FlatVertex> vertices, bool) override {
        (texture ? textured : plain) += vertices.size();
    }
    void Renderers(std::span<Renderer* const>, float) override {}
    std::size_t textured = 0, plain = 0;
};

TEST_F(RenderTest, ARampIsDrawnWithoutItsTextureAndLooksTheSame) {
    const Sprite fadeDown{std::make_shared<Texture>(Stripes(Fade(64, 0xffffff), 2))};
    const Sprite fadeAcross{std::make_shared<Texture>(Stripes(Fade(16, 0xff4020), 2, true))};
    const Color tint = Rgb(0x40c080).WithAlpha(0.8f);

    CountingPainter counter;
    // The brush must see that the texture is a ramp and pass on coloured vertices without a
    // texture.
    Brush{counter, Mat4{1}, kWhite}.Quad(&fadeDown.Pixels(), {{0, 0}, {50, 100}}, fadeDown.Uv(), tint);
    EXPECT_EQ(counter.textured, 0u);
    EXPECT_GT(counter.plain, 0u);

    // The left half samples each texture, and the right half draws it as a ramp; a part of the ramp, turned, too.
    const auto paint = [&](Painter& painter, const Sprite& sprite, float top, Rect uv) {
        const auto corner = [&](float x, float y, float u, float v) { return FlatVertex{{x, y, 0}, {u, v}, tint}; };
        const FlatVertex quad[] = {corner(0, top, uv.min.x, uv.min.y),       corner(50, top, uv.max.x, uv.min.y),
                                   corner(50, top + 50, uv.max.x, uv.max.y), corner(0, top, uv.min.x, uv.min.y),
                                   corner(50, top + 50, uv.max.x, uv.max.y), corner(0, top + 50, uv.min.x, uv.max.y)};
        painter.Triangles(&sprite.Pixels(), quad, false);
        // The same rectangle, 50 to the right, so column x of the sampled picture has its twin at
        // x + 50.
        Brush brush{painter, glm::translate(Mat4{1}, Vec3{50, 0, 0}), kWhite};
        brush.Quad(&sprite.Pixels(), {{0, top}, {50, top + 50}}, uv, tint);
    };
    PaintOverScreen([&](Painter& painter) {
        paint(painter, fadeDown, 50, fadeDown.Uv());
        // Both ranges run backwards, from 0.8 to 0.1 and from 0.9 to 0.2, so the ramp is cut at
        // both ends and turned.
        paint(painter, fadeAcross, 0, {{0.8f, 0.9f}, {0.1f, 0.2f}});
    });
    const Bitmap shot = CaptureScreen();
    for (int y = 0; y < 100; ++y) {
        for (const int x : {2, 25, 47}) {
            for (int channel = 0; channel < 3; ++channel) {
                const auto at = [&](int column) { return shot.rgba[4 * (y * shot.width + column) + channel]; };
                EXPECT_NEAR(at(x), at(x + 50), 2) << "at " << x << ", " << y;
            }
        }
    }
}

}  // namespace
}  // namespace zorvers
