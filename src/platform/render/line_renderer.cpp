/*
 * Turns a line of points into quads that lie across the view direction, where neighbouring pieces
 * share the corners at their joint so that no gap opens.
 */
#include "platform/render/line_renderer.h"

#include "platform/render/draw_list.h"

namespace zorvers {

void LineRenderer::Submit(DrawList& list) const {
    std::vector<Vec3> path;
    path.reserve(points.size());
    for (const Vec3& point : points) path.push_back(worldSpace ? point : Owner().ToWorld(point));
    // Two equal neighbours would make a piece without a direction, which cannot be normalized.
    path.erase(std::unique(path.begin(), path.end()), path.end());
    const int last = static_cast<int>(path.size()) - 1;
    if (last < 1) return;

    const auto sideOf = [&](int piece) {
        // The first and last points have one piece beside them, which then counts for both sides.
        piece = Clamp(piece, 0, last - 1);
        return Normalized(glm::cross(list.view.forward, path[piece + 1] - path[piece]));
    };
    const auto edge = [&](int i, float side, float u) {
        const Vec3 middle = Normalized(sideOf(i - 1) + sideOf(i));
        // Lengthens the offset at a bend to keep the ribbon's width: a right angle gives 1 / 0.71,
        // or 1.41 times half the width. The floor of 0.5 stops sharp bends at twice.
        const Vec3 offset = middle * (side * width / 2 / std::max(glm::dot(middle, sideOf(i)), 0.5f));
        const Color color = Lerp(startColor, endColor, static_cast<float>(i) / last) * tint;
        return FlatVertex{path[i] + offset, {u, (1 - side) / 2}, color};
    };
    // The middle point stands for the position of the whole line.
    list.Begin({sprite ? &sprite.Pixels() : nullptr, path[last / 2], additive, order});
    for (int i = 0; i < last; ++i) list.AddQuad({edge(i, -1, 0), edge(i + 1, -1, 1), edge(i + 1, 1, 1), edge(i, 1, 0)});
}

}  // namespace zorvers
