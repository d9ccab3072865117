#pragma once

#include <vector>

#include "platform/render/mesh.h"

namespace zorvers {

/// How a shape is shaded. A model's lines hand it down to the lines under them.
struct ShapeStyle {
    Finish finish = Finish::Lit;
    bool faceted = false;
    /// 0 for no outline.
    float ink = 0.022f;
    float alpha = 1;
};

/// One solid of a model. The round ones stand along y, and all but the outlines and tubes are centred.
struct Shape {
    enum class Kind { Box, Ball, Dome, Barrel, Capsule, Torus, Lathe, Extrusion, Tube };

    Kind kind = Kind::Box;
    /// A box's size; y is also the length of a barrel or capsule, and z the depth of an extrusion.
    Vec3 size{1};
    /// At the bottom and the top, or the start and the end; for a torus, of its ring and its tube.
    Vec2 radii{0.5f};
    float bevel = 0;
    /// Degrees around y.
    float arc = 360;
    /// 0 for as many as its size on the screen needs.
    int sides = 0;
    std::vector<Vec3> points;
    /// Whether a curve runs through the points instead of straight lines.
    bool smooth = false;

    Mat4 transform{1};
    Color top, bottom;
    ShapeStyle style;
};

struct SurfacePoint {
    Vec3 position, normal;
};

struct Geometry {
    std::vector<SurfacePoint> points;
    std::vector<std::uint32_t> indices;
};

/// In the shape's own space, with the triangles in no particular winding.
Geometry Tessellate(const Shape& shape, float pixelsPerUnit);
/// The shapes placed and coloured, followed by their outlines.
MeshData MergeShapes(const std::vector<Shape>& shapes, float pixelsPerUnit);

}  // namespace zorvers
