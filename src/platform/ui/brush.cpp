#include "platform/ui/brush.h"

#include <utility>

namespace zorvers {
namespace {

/// The corner colour that gives, without a texture, what `tint` times the texel `ramp` gives: the painter
/// premultiplies a corner's colour by its alpha, and the texel is premultiplied already.
Color Untextured(Color tint, Color ramp) {
    const float alpha = Clamp01(tint.a) * ramp.a;
    if (ramp.a <= 0) return kClear;
    return Color{tint.r * ramp.r / ramp.a, tint.g * ramp.g / ramp.a, tint.b * ramp.b / ramp.a, alpha};
}

bool WithinOne(Color color) { return color.r <= 1 && color.g <= 1 && color.b <= 1; }

}  // namespace

void Brush::Quad(const Texture* texture, const Rect& area, const Rect& uv, Color color) {
    const Color tint = color * shade;
    const std::optional<Ramp>* ramp = texture && WithinOne(tint) ? &texture->AsRamp() : nullptr;
    if (!ramp || !*ramp) {
        const auto corner = [&](float x, float y, float u, float v) { return Vertex({x, y}, {u, v}, color); };
        const FlatVertex low = corner(area.min.x, area.min.y, uv.min.x, uv.min.y);
        const FlatVertex high = corner(area.max.x, area.max.y, uv.max.x, uv.max.y);
        const FlatVertex vertices[] = {low,  corner(area.min.x, area.max.y, uv.min.x, uv.max.y), high, low,
                                       high, corner(area.max.x, area.min.y, uv.max.x, uv.min.y)};
        painter.Triangles(texture, vertices, greyed);
        return;
    }

    // The colour runs straight between the centres of the end texels and stays flat outside them, so the quad is
    // cut into bands at those centres.
    const Ramp& along = **ramp;
    const int axis = along.vertical ? 1 : 0;
    const float from = uv.min[axis], to = uv.max[axis];
    const float half = 0.5f / static_cast<float>(along.texels);
    float cuts[4] = {0, 1, 1, 1};
    int count = 1;
    for (const float centre : {half, 1 - half}) {
        const float share = from == to ? 0 : (centre - from) / (to - from);
        if (share > 0 && share < 1) cuts[count++] = share;
    }
    if (count == 3 && cuts[1] > cuts[2]) std::swap(cuts[1], cuts[2]);
    cuts[count++] = 1;

    const auto point = [&](float share, float across) {
        Vec2 place;
        place[axis] = Lerp(area.min[axis], area.max[axis], share);
        place[1 - axis] = across;
        return place;
    };
    for (int band = 0; band + 1 < count; ++band) {
        const float low = cuts[band], high = cuts[band + 1];
        if (high <= low) continue;
        const Color lowColor = Untextured(tint, along.At(Lerp(from, to, low)));
        const Color highColor = Untextured(tint, along.At(Lerp(from, to, high)));
        if (lowColor.a <= 0 && highColor.a <= 0) continue;
        const auto corner = [&](float share, float across, Color shown) {
            return FlatVertex{toWorld * Vec4{point(share, across), 0, 1}, {}, shown};
        };
        const float start = area.min[1 - axis], end = area.max[1 - axis];
        const FlatVertex a = corner(low, start, lowColor), b = corner(low, end, lowColor),
                         c = corner(high, end, highColor), d = corner(high, start, highColor);
        const FlatVertex vertices[] = {a, b, c, a, c, d};
        painter.Triangles(nullptr, vertices, greyed);
    }
}

}  // namespace zorvers
