/*
 * Derives directions, pixel scale and six clipping planes once from the matrix, for the queries
 * below to reuse.
 */
#include "platform/render/view.h"

namespace zorvers {

// A matrix moves no cheaper than it copies.
// NOLINTNEXTLINE(modernize-pass-by-value)
View::View(const Mat4& viewProjection, Vec2 pixels) : matrix(viewProjection) {
    const Mat4 rows = glm::transpose(matrix);
    right = glm::normalize(Vec3{rows[0]});
    up = glm::normalize(Vec3{rows[1]});
    forward = glm::cross(right, up);
    // Clip y spans 2 over the height: a row of length 0.2 on 720 pixels gives 72.
    focalLength = glm::length(Vec3{rows[1]}) * pixels.y / 2;
    thinnestOutline = std::max(pixels.y / 540, 1.f);
    distanceRow = rows[3];
    for (int axis = 0; axis < 3; ++axis) {
        planes[2 * axis] = rows[3] + rows[axis];
        planes[2 * axis + 1] = rows[3] - rows[axis];
    }
}

bool View::Sees(const Bounds& bounds) const {
    const Vec4 center{bounds.Center(), 1};
    const Vec3 half = bounds.Extents();
    return std::ranges::all_of(planes, [&](const Vec4& plane) {
        // Tests the corner furthest along the plane's normal, so a box outside near the view's
        // edges may still pass.
        return glm::dot(plane, center) + glm::dot(glm::abs(Vec3{plane}), half) >= 0;
    });
}

float View::PixelsPerUnit(Vec3 point) const {
    // Points nearer than 1 or behind the camera count as 1, which avoids dividing by zero.
    return focalLength / std::max(glm::dot(distanceRow, Vec4{point, 1}), 1.f);
}

}  // namespace zorvers
