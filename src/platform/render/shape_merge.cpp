/*
 * Merges the shapes of a model into one mesh, leaving out those too small to see. For each shape,
 * Placed tessellates it at its final scale and moves it to its place; MergeShapes then adds the
 * points with their colours, and AddOutline adds a welded copy for the ink. The outlines share the
 * vertex list, but their indices are gathered apart and appended after those of all the solids.
 */
#include <map>

#include "platform/render/renderer.h"
#include "platform/render/shape.h"

namespace zorvers {
namespace {

constexpr Color kInk = Rgb(0x2b1a33);
/// How many times its width an outline may stand off a sharp tip.
constexpr float kLongestMiter = 2;
constexpr float kSmallestShapePixels = 1;
constexpr float kSmallestOutlinedPixels = 6;

/// Moves the shape to its place, drops triangles without area and turns the others to face outwards.
Geometry Placed(const Shape& shape, float pixelsPerUnit) {
    const glm::mat3 turn{shape.transform};
    // The largest of the three scales decides the fineness, so a stretched shape is round enough
    // along its longest side.
    const float scale = std::max({glm::length(turn[0]), glm::length(turn[1]), glm::length(turn[2])});
    const Geometry own = Tessellate(shape, pixelsPerUnit * scale);
    // The inverse transpose keeps normals perpendicular to their surface when the axes are scaled
    // differently.
    const glm::mat3 normalTurn = glm::transpose(glm::inverse(turn)) * scale;

    Geometry placed;
    std::vector<SurfacePoint> points;
    points.reserve(own.points.size());
    for (const SurfacePoint& point : own.points)
        points.push_back({shape.transform * Vec4{point.position, 1}, Normalized(normalTurn * point.normal)});
    for (std::size_t i = 0; i < own.indices.size(); i += 3) {
        std::array corners{own.indices[i], own.indices[i + 1], own.indices[i + 2]};
        const SurfacePoint a = points[corners[0]], b = points[corners[1]], c = points[corners[2]];
        Vec3 face = glm::cross(b.position - a.position, c.position - a.position);
        // The length is twice the area, so this drops triangles below 0.01 square pixels, among
        // them the empty ones at poles and sharp corners.
        if (glm::length(face) * pixelsPerUnit * pixelsPerUnit < 0.02f) continue;
        // The tessellator promises no winding and a mirroring transform would flip it, so the
        // normals decide which side is out.
        if (glm::dot(face, a.normal + b.normal + c.normal) < 0) {
            std::swap(corners[1], corners[2]);
            face = -face;
        }
        for (const std::uint32_t corner : corners) {
            // A faceted shape gives each triangle three points of its own, and the index is taken
            // just before its point is added. Otherwise the indices still refer to the tessellated
            // points, which are therefore all kept.
            placed.indices.push_back(shape.style.faceted ? static_cast<std::uint32_t>(placed.points.size()) : corner);
            if (shape.style.faceted) placed.points.push_back({points[corner].position, glm::normalize(face)});
        }
    }
    if (!shape.style.faceted) placed.points = std::move(points);
    return placed;
}

/// A direction that moves each of the faces meeting at a point outwards by about one unit.
Vec3 Miter(const std::vector<Vec3>& normals) {
    Vec3 sum;
    for (const Vec3& normal : normals) sum += normal;
    const Vec3 direction = glm::length(sum) > 1e-3f ? glm::normalize(sum) : kUp;
    // At the corner of a cube the three normals add up to (1, 1, 1), with a length of 1.73.
    // Divided by 3 that is 0.58, so the result is (1, 1, 1), one unit along each normal.
    return direction / std::max(glm::length(sum) / normals.size(), 1 / kLongestMiter);
}

/// The inside-out copy that the shader inflates. Its points are welded, or it would tear at every edge.
void AddOutline(const Geometry& geometry, const ShapeStyle& style, MeshData& mesh,
                std::vector<std::uint32_t>& indices) {
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    std::map<std::array<int, 3>, std::uint32_t> weldAt;
    std::vector<std::uint32_t> weldOf;
    std::vector<std::vector<Vec3>> normals;
    for (const SurfacePoint& point : geometry.points) {
        // Points within the same cell of 1/2000 unit become one. The odd offset keeps round
        // coordinates away from the border between two cells.
        const glm::ivec3 cell = glm::round(point.position * 2000.f + 0.137f);
        // A new weld gets the next place in `normals` and in the vertices alike, so weld i is
        // vertex first + i.
        const auto [entry, isNew] = weldAt.try_emplace({cell.x, cell.y, cell.z}, normals.size());
        if (isNew) {
            normals.emplace_back();
            mesh.vertices.push_back({point.position, {}, Pack(kInk), -style.ink});
        }
        std::vector<Vec3>& known = normals[weldOf.emplace_back(entry->second)];
        // Several points of one flat face count once, or that face would pull the miter towards
        // itself.
        if (std::ranges::none_of(known, [&](Vec3 normal) { return glm::dot(normal, point.normal) > 0.999f; }))
            known.push_back(point.normal);
    }
    for (std::size_t i = 0; i < normals.size(); ++i) mesh.vertices[first + i].normal = Miter(normals[i]);
    // Reading the indices backwards reverses each triangle, which turns the copy inside out.
    for (auto index = geometry.indices.rbegin(); index != geometry.indices.rend(); ++index)
        indices.push_back(first + weldOf[*index]);
}

}  // namespace

MeshData MergeShapes(const std::vector<Shape>& shapes, float pixelsPerUnit) {
    MeshData mesh;
    std::vector<std::uint32_t> outlines;
    for (const Shape& shape : shapes) {
        const Geometry geometry = Placed(shape, pixelsPerUnit);
        std::optional<Bounds> bounds;
        for (const SurfacePoint& point : geometry.points) Include(bounds, {point.position, point.position});
        // The diagonal of the placed box: 0.05 units at 100 pixels per unit are 5 pixels, enough
        // to be drawn but not to be outlined.
        const float pixels = bounds ? glm::length(bounds->Size()) * pixelsPerUnit : 0;
        if (pixels < kSmallestShapePixels) continue;

        const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
        // The blend follows the height after placing, so it stays upright however the shape is
        // turned.
        for (const SurfacePoint& point : geometry.points) {
            const Color color =
                Lerp(shape.bottom, shape.top, InverseLerp(bounds->min.y, bounds->max.y, point.position.y));
            mesh.vertices.push_back(
                {point.position, point.normal, Pack(color), static_cast<float>(shape.style.finish)});
        }
        for (const std::uint32_t index : geometry.indices) mesh.indices.push_back(first + index);
        if (shape.style.ink > 0 && pixels > kSmallestOutlinedPixels) AddOutline(geometry, shape.style, mesh, outlines);
    }
    mesh.indices.insert(mesh.indices.end(), outlines.begin(), outlines.end());
    return mesh;
}

}  // namespace zorvers
