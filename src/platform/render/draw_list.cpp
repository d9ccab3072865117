/*
 * Sorts what renderers submit into solid meshes, which can be batched, and blended items, which
 * must be drawn in order. Flat quads share one vertex list, and each group marks its range there.
 */
#include "platform/render/draw_list.h"

#include "platform/render/renderer.h"

namespace zorvers {

void DrawList::Add(const Mesh& mesh, const Mat4& world, Color tint, Color flash) {
    tint.a *= alpha;
    const Bounds bounds = Transformed(mesh.Extent(), world);
    if (tint.a <= 0 || !view.Sees(bounds)) return;
    const glm::mat3 turn{world};
    // The sign tells whether the copy is mirrored; zero means it is squashed flat, and it is left
    // out.
    const float volume = glm::determinant(turn);
    if (volume == 0) return;

    // The longest axis sets the detail, so a stretched model is not too coarse.
    const float scale = std::max({glm::length(turn[0]), glm::length(turn[1]), glm::length(turn[2])});
    const Mat4 rows = glm::transpose(world);
    const PlacedMesh placed{&mesh,
                            Mesh::LevelFor(view.PixelsPerUnit(bounds.Center()) * scale),
                            volume < 0,
                            view.Depth(bounds.Center()),
                            {{rows[0], rows[1], rows[2]}, tint, flash}};
    if (mesh.translucent || tint.a < 1)
        blended.push_back({.depth = placed.depth, .placed = placed});
    else
        solid.push_back(placed);
}

void DrawList::Begin(const FlatGroup& group) {
    blended.push_back({.group = group, .depth = view.Depth(group.center), .first = vertices.size()});
}

void DrawList::AddQuad(const std::array<FlatVertex, 4>& corners) {
    for (const int corner : {0, 1, 2, 0, 2, 3}) vertices.emplace_back(corners[corner]).color.a *= alpha;
    // Counts towards the newest blended item, so Begin must come first, with no see-through mesh
    // added in between.
    blended.back().count += 6;
}

void DrawList::AddQuad(Vec3 center, Vec3 right, Vec3 up, Color color) {
    // The half size of an upright box around the quad, however it is turned.
    const Vec3 reach = glm::abs(right) + glm::abs(up);
    if (color.a <= 0 || !view.Sees({center - reach, center + reach})) return;
    AddQuad({{{center - right - up, {0, 1}, color},
              {center + right - up, {1, 1}, color},
              {center + right + up, {1, 0}, color},
              {center - right + up, {0, 0}, color}}});
}

}  // namespace zorvers
