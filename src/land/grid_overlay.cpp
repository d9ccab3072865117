#include "land/grid_overlay.h"

#include "land/land_geometry.h"
#include "platform/render/draw_list.h"

namespace zorvers {

namespace {

constexpr float kHalfLineWidth = 0.025f;
/// The editor's alphas would suit a filled sheet; thin lines need more to be seen.
constexpr float kLineBoost = 4;

}  // namespace

void GridOverlay::Submit(DrawList& list) const {
    if (tint.a <= 0) return;
    const Color color = tint.WithAlpha(Clamp01(tint.a * kLineBoost));
    const Vec2 half = size / 2.f;
    const float z = -kPlatformDepth / 2;
    list.Begin({.center = {0, 0, z}, .order = -1});
    for (float x = -half.x; x <= half.x; ++x) list.AddQuad({x, 0, z}, kRight * kHalfLineWidth, kUp * half.y, color);
    for (float y = -half.y; y <= half.y; ++y) list.AddQuad({0, y, z}, kRight * half.x, kUp * kHalfLineWidth, color);
}

}  // namespace zorvers
