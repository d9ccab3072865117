/*
 * Paints a sprite or a plain colour into an object's rectangle, whole or filled in part. Paint
 * works out the area and leaves early if nothing would show; a partial radial fill then goes out
 * as triangles around the centre, and everything else as up to nine slices through the brush.
 */
#include "platform/ui/image.h"

#include "platform/ui/brush.h"

namespace zorvers {
namespace {

// `from` must have a width and a height, as it is divided by them; callers pass only areas that
// are not empty.
Vec2 MapPoint(Vec2 point, const Rect& from, const Rect& to) {
    return to.min + (point - from.min) / from.Size() * to.Size();
}

}  // namespace

Rect Image::DrawnArea() const {
    Rect area = Owner().Ui().Area();
    if (!keepAspect || !sprite) return area;
    // The smaller ratio fits the sprite inside: 50x50 in an area of 200x100 is drawn as 100x100 in
    // the middle.
    const Vec2 ratio = area.Size() / sprite.Size();
    const Vec2 half = sprite.Size() * std::min(ratio.x, ratio.y) / 2.f;
    return {area.Center() - half, area.Center() + half};
}

void Image::Paint(Brush& brush) {
    const Rect area = DrawnArea();
    if (area.Empty() || fillAmount <= 0 || (keepAspect && !sprite)) return;
    brush.greyed = greyed;
    if (fill == Fill::Radial && fillAmount < 1)
        PaintSector(brush, area);
    else
        PaintSlices(brush, area);
}

void Image::PaintSlices(Brush& brush, const Rect& area) const {
    Rect shown = area;
    const int axis = fill == Fill::Vertical ? 1 : 0;
    // At 0.25, an area from 0 to 100 keeps 75 to 100 when filled from the end, and 0 to 25
    // otherwise.
    if (fillsFromTheEnd)
        shown.min[axis] = Lerp(area.max[axis], area.min[axis], fillAmount);
    else
        shown.max[axis] = Lerp(area.min[axis], area.max[axis], fillAmount);
    if (!sprite) return brush.Quad(nullptr, shown, {}, color);

    const Insets border = keepAspect ? Insets{} : sprite.Border();
    const Vec2 low{border.left, border.bottom}, high{border.right, border.top};
    // Corners that do not fit shrink alike on both axes, so that a round end stays round.
    const Vec2 room = area.Size() / glm::max(low + high, Vec2{1e-3f});
    // Borders of 20 and 20 in a width of 30 give a scale of 0.75 at most: each corner is 15 wide
    // and the middle is empty.
    const float scale = std::min({borderScale, room.x, room.y});
    const Rect uv = sprite.Uv();
    const Vec2 uvPerUnit = uv.Size() / sprite.Size();
    const Vec2 points[] = {area.min, area.min + low * scale, area.max - high * scale, area.max};
    const Vec2 uvs[] = {uv.min, uv.min + low * uvPerUnit, uv.max - high * uvPerUnit, uv.max};

    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const Rect slice{{points[x].x, points[y].y}, {points[x + 1].x, points[y + 1].y}};
            const Rect sliceUv{{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}};
            // A partial fill crops the slices instead of squeezing them, so the texture is cut at
            // the matching point.
            const Rect cut = slice.Intersection(shown);
            if (!cut.Empty())
                brush.Quad(&sprite.Pixels(), cut,
                           {MapPoint(cut.min, slice, sliceUv), MapPoint(cut.max, slice, sliceUv)}, color);
        }
    }
}

void Image::PaintSector(Brush& brush, const Rect& area) const {
    const Rect uv = sprite ? sprite.Uv() : Rect{};
    const auto vertex = [&](Vec2 point) { return brush.Vertex(point, MapPoint(point, area, uv), color); };
    const auto rim = [&](float turn) {
        // Turns run clockwise from the top. Dividing by the longer component moves the point from
        // a circle to the rectangle's edge: a turn of 0.125 lands on the top right corner.
        const Vec2 direction{std::sin(2 * kPi * turn), std::cos(2 * kPi * turn)};
        return vertex(area.Center() +
                      direction / std::max(std::abs(direction.x), std::abs(direction.y)) * area.Size() / 2.f);
    };
    // The corners lie at odd eighths, so steps of this size meet each one they pass and no wedge
    // cuts across it. A fill of 0.3 ends its wedges at 0.125, 0.25 and 0.3.
    constexpr float kEighth = 0.125f;
    for (float turn = 0; turn < fillAmount; turn += kEighth) {
        const FlatVertex wedge[] = {vertex(area.Center()), rim(turn), rim(std::min(turn + kEighth, fillAmount))};
        brush.painter.Triangles(sprite ? &sprite.Pixels() : nullptr, wedge, greyed);
    }
}

}  // namespace zorvers
