/*
 * Measures outlines, cuts them into triangles and rounds them into curves. The sign of Turn tells
 * left from right, and both the area and the ear test behind Triangulate rest on it.
 */
#include "platform/render/polygon.h"

#include <numeric>

namespace zorvers {
namespace {

// Twice the signed area of the triangle, above 0 for a left turn: (0,0), (1,0), (0,1) gives 1.
float Turn(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

// Compares positions and not indices, so another corner at the same place as a, b or c does not
// block the ear. A point on an edge does.
bool IsEar(const std::vector<Vec2>& polygon, const std::vector<std::uint32_t>& left, Vec2 a, Vec2 b, Vec2 c) {
    return Turn(a, b, c) >= 0 && std::ranges::none_of(left, [&](std::uint32_t index) {
               const Vec2 p = polygon[index];
               return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
           });
}

}  // namespace

float SignedArea(const std::vector<Vec2>& polygon) {
    float twice = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) twice += Turn({}, polygon[i], polygon[(i + 1) % polygon.size()]);
    return twice / 2;
}

std::vector<std::uint32_t> Triangulate(const std::vector<Vec2>& polygon) {
    std::vector<std::uint32_t> left(polygon.size()), triangles;
    std::iota(left.begin(), left.end(), 0);
    // Each cut removes one corner, so n corners give n - 2 triangles and fewer than 3 give none.
    // `misses` counts refusals in a row; once every corner has been refused, the next is cut
    // anyway, so the loop ends.
    for (std::size_t at = 0, misses = 0; left.size() >= 3; ++at) {
        const std::size_t count = left.size();
        at %= count;
        const std::uint32_t a = left[(at + count - 1) % count], b = left[at], c = left[(at + 1) % count];
        // An outline that crosses itself runs out of ears; any corner then has to do.
        if (!IsEar(polygon, left, polygon[a], polygon[b], polygon[c]) && ++misses <= count) continue;
        triangles.insert(triangles.end(), {a, b, c});
        left.erase(left.begin() + at);
        misses = 0;
    }
    return triangles;
}

std::vector<Vec3> CurveThrough(const std::vector<Vec3>& points, bool closed, float tolerance) {
    const int count = static_cast<int>(points.size());
    const auto point = [&](int i) { return points[closed ? (i + count) % count : Clamp(i, 0, count - 1)]; };
    std::vector<Vec3> curve;
    for (int i = 0; i < (closed ? count : count - 1); ++i) {
        const Vec3 from = point(i), to = point(i + 1);
        if (from == to) continue;
        const float reach = glm::distance(from, to) / 3;
        // Each stretch is a cubic Bézier curve, whose handle follows the average of the directions
        // into and out of the point. At an open end or a doubled point the neighbour is the point
        // itself, so only this stretch counts.
        const Vec3 leave = from + Normalized(Normalized(from - point(i - 1)) + Normalized(to - from)) * reach;
        const Vec3 arrive = to - Normalized(Normalized(point(i + 2) - to) + Normalized(to - from)) * reach;
        const float bend = std::max(glm::length(from - 2.f * leave + arrive), glm::length(leave - 2.f * arrive + to));
        // A bend of 0.3 with a tolerance of 0.01 gives the root of 22.5, so 5 steps; a straight
        // stretch gets 1. The tolerance must be above 0.
        const int steps = Clamp(RoundToInt(std::sqrt(0.75f * bend / tolerance)), 1, 8);
        for (int step = 0; step < steps; ++step) {
            const float t = static_cast<float>(step) / steps, u = 1 - t;
            curve.push_back(u * u * u * from + 3 * u * t * (u * leave + t * arrive) + t * t * t * to);
        }
    }
    // Stretches leave out their end point, because the next one starts there. Only an open curve
    // still lacks its last.
    if (!closed) curve.push_back(points.back());
    return curve;
}

}  // namespace zorvers
