#pragma once

#include <array>

#include "platform/base/math.h"

namespace zorvers {

/// What drawing needs to know of a view, all of it derived from its matrix so that cameras and canvases are alike.
class View {
public:
    View(const Mat4& viewProjection, Vec2 pixels);

    bool Sees(const Bounds& bounds) const;
    /// How many pixels one unit covers at a point.
    float PixelsPerUnit(Vec3 point) const;
    /// Orders points from near to far.
    float Depth(Vec3 point) const { return glm::dot(forward, point); }

    Mat4 matrix;
    Vec3 right, up, forward;
    /// Pixels for one unit at a distance of 1, or at any distance in an orthographic view.
    float focalLength;
    /// In pixels: however far away a model is, its outline is this wide.
    float thinnestOutline;
    Color fogColor = kClear;
    Vec2 fogRange{0, 1};

private:
    Vec4 distanceRow;
    std::array<Vec4, 6> planes;
};

}  // namespace zorvers
