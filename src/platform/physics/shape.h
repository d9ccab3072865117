#pragma once

#include <optional>

#include "platform/base/math.h"

namespace zorvers {

/// The space that a collider fills in the world: a box, or all within `radius` of a segment along the shape's y.
struct Volume {
    struct Gap {
        /// Negative when the shapes overlap.
        float distance;
        /// On the other shape, and pointing out of it.
        Vec3 point, normal;
    };
    struct Hit {
        float distance;
        Vec3 normal;
    };

    bool box = false;
    Vec3 center;
    Quat rotation;
    Vec3 half;
    float radius = 0;

    Bounds WorldBounds() const;
    bool Contains(Vec3 point) const;
    Gap GapTo(const Volume& other) const;
    /// None for a ray that starts inside. The ray's direction has length 1.
    std::optional<Hit> Cast(const Ray& ray) const;
    /// Whether the two differ by more than rounding.
    bool DiffersFrom(const Volume& other) const;
};

inline bool Overlap(const Bounds& a, const Bounds& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y && a.min.z <= b.max.z &&
           b.min.z <= a.max.z;
}

bool Differ(Vec3 a, Vec3 b);
bool Differ(Quat a, Quat b);

/// How much the corners of boxes are rounded for the distance search, which needs some.
inline constexpr float kBoxRounding = 0.002f;

}  // namespace zorvers
