#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/math.h"

namespace zorvers {

/// Positive when the points run anticlockwise.
float SignedArea(const std::vector<Vec2>& polygon);
/// Three indices for each triangle of an anticlockwise polygon, which may be concave.
std::vector<std::uint32_t> Triangulate(const std::vector<Vec2>& polygon);
/// A curve through the points, as straight pieces that stray from it by about `tolerance`.
/// A point given twice in a row stays a corner.
std::vector<Vec3> CurveThrough(const std::vector<Vec3>& points, bool closed, float tolerance);

}  // namespace zorvers
