#include "platform/ui/text.h"

#include "platform/base/strings.h"
#include "platform/ui/brush.h"
#include "platform/ui/layout.h"

namespace zorvers {
namespace {

constexpr float kUnbounded = 1e9f;
/// How far the baseline of the first line lies under the top of the text, in ems.
constexpr float kAscent = 0.88f;
/// The outline is drawn again this much of its width lower, which makes it heavier underneath.
constexpr float kOutlineDrop = 0.55f;

/// Glyphs are drawn at a few sizes only, so that a text that grows or shrinks does not flood the atlas.
int RasterSize(float pixels) {
    constexpr float kStep = 1.12f;
    return RoundToInt(std::pow(kStep, std::ceil(std::log(Clamp(pixels, 8, 220)) / std::log(kStep))));
}

/// Marks that reach no higher than this, in ems, go under their letter; the others go over it.
constexpr float kLowMark = 0.2f;
/// The room left between a letter and a mark, in ems.
constexpr float kMarkGap = 0.05f;

/// Where a mark goes from the pen of its letter: centred over or under what the letter and its earlier marks cover,
/// and clear of it, since the faces place marks for letters of middle height only.
Vec2 MarkShift(const Rect& cluster, const Rect& mark) {
    const float x = (cluster.min.x + cluster.max.x - mark.min.x - mark.max.x) / 2;
    if (mark.max.y <= kLowMark) return {x, std::min(0.f, cluster.min.y - kMarkGap - mark.max.y)};
    return {x, std::max(0.f, cluster.max.y + kMarkGap - mark.min.y)};
}

/// What a letter covers once a mark has joined it.
Rect Stacked(const Rect& cluster, const Rect& mark) {
    return {{cluster.min.x, std::min(cluster.min.y, mark.min.y)}, {cluster.max.x, std::max(cluster.max.y, mark.max.y)}};
}

}  // namespace

void Text::SetText(std::string value) {
    if (value == text) return;
    text = std::move(value);
    drawn.settings = unwrapped.settings = unshrunk.settings = {};
}

TextSettings Text::Settings() const {
    Vec2 room = Owner().Ui().Size();
    if (const auto* fit = Owner().Peek<FitToContent>())
        room = {fit->width ? kUnbounded : room.x, fit->height ? kUnbounded : room.y};
    return {font ? font : &Font::Default(), fontSize, fontSize * smallestShare, lineSpacing, room, wraps, markup};
}

void Text::NoticeChanges() {
    if (const TextSettings settings = Settings(); std::exchange(noticed, settings) != settings) OnRewrap();
}

const TextLayout& Text::Lay(Cached& cache, const TextSettings& settings) {
    if (cache.settings != settings) cache = {settings, {text, settings}};
    return cache.layout;
}

std::vector<int> Text::LineStarts(std::string_view sample) const {
    const TextLayout layout{sample, Settings()};
    std::vector<int> starts;
    starts.reserve(layout.lines.size());
    for (const TextLayout::Line& line : layout.lines) starts.push_back(line.start);
    return starts;
}

const TextLayout& Text::Laid() {
    NoticeChanges();
    return Lay(drawn, noticed);
}

float Text::PreferredWidth() {
    NoticeChanges();
    TextSettings settings = noticed;
    settings.room = Vec2{kUnbounded};
    return Lay(unwrapped, settings).extent.x;
}

float Text::PreferredHeight() {
    NoticeChanges();
    TextSettings settings = noticed;
    settings.room.y = kUnbounded;
    return Lay(unshrunk, settings).extent.y;
}

Rect Text::InkArea() {
    const Vec2 extent = Laid().extent;
    const Rect& area = Owner().Ui().Area();
    const Vec2 corner = area.min + (area.Size() - extent) * alignment;
    return {corner, corner + extent};
}

void Text::Paint(Brush& brush) {
    const int pixels = RasterSize(Laid().size * brush.pixelsPerUnit);
    if (outline > 0) {
        PaintLetters(brush, pixels, outline, outline * kOutlineDrop);
        PaintLetters(brush, pixels, outline, 0);
    }
    PaintLetters(brush, pixels, 0, 0);
}

void Text::PaintLetters(Brush& brush, int pixels, float grown, float drop) {
    const Rect ink = InkArea();
    const TextLayout& layout = drawn.layout;
    Vec2 pen{0, ink.max.y - (kAscent + drop) * layout.size};
    for (const TextLayout::Line& line : layout.lines) {
        pen.x = ink.min.x + (ink.Width() - line.width * layout.size) * alignment.x;
        // The letter that the marks belong to: its index, its pen and what it covers with the marks so far, in ems.
        int base = -1;
        Vec2 basePen = pen;
        Rect cluster{};
        const auto takeBase = [&](int index) {
            base = index;
            basePen = pen;
            cluster = noticed.font->Render(layout.letters[index].code, pixels, 0).area;
        };
        for (int i = line.firstLetter; i < line.endLetter; ++i) {
            const TextLayout::Letter& letter = layout.letters[i];
            const GlyphImage& image = noticed.font->Render(letter.code, pixels, grown * pixels);
            Vec2 at = pen;
            if (!IsCombiningMark(letter.code)) {
                if (base != i) takeBase(i);
            } else {
                if (base >= 0) {
                    const Rect plain = noticed.font->Render(letter.code, pixels, 0).area;
                    const Vec2 shift = MarkShift(cluster, plain);
                    at = basePen + shift * layout.size;
                    cluster = Stacked(cluster, {plain.min + shift, plain.max + shift});
                }
            }
            const Color own = grown > 0 ? outlineColor : letter.color.value_or(color.WithAlpha(1));
            if (image.texture) {
                brush.Quad(image.texture, {at + image.area.min * layout.size, at + image.area.max * layout.size},
                           image.uv, own.WithAlpha(own.a * color.a));
            }
            pen.x += letter.advance * layout.size;
        }
        pen.y -= layout.pitch;
    }
}

}  // namespace zorvers
