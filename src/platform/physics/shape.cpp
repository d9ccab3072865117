/*
 * Answers geometric questions about a single Volume or a pair: bounds, containment, the gap
 * between two shapes and where a ray enters one. Containment and rays are worked out in the
 * shape's own space, where a box is aligned to the axes and a capsule stands along y. The gap
 * comes from Bullet's closest-point search, run on temporary Bullet shapes.
 */
#include "platform/physics/shape.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include <limits>

namespace zorvers {
namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();

// Holds both kinds of Bullet shape by value, so that GapTo needs no allocation for them, and hands
// out the one that the volume calls for. Bullet takes the length of a capsule's segment without
// its round ends, hence twice half.y.
class Convex {
public:
    explicit Convex(const Volume& shape)
        : box({shape.half.x, shape.half.y, shape.half.z}), capsule(shape.radius, 2 * shape.half.y), isBox(shape.box) {
        box.setMargin(kBoxRounding);
    }
    const btConvexShape* Get() const { return isBox ? static_cast<const btConvexShape*>(&box) : &capsule; }

private:
    btBoxShape box;
    btCapsuleShape capsule;
    bool isBox;
};

btTransform PlaceOf(const Volume& shape) {
    const Quat q = shape.rotation;
    return btTransform{btQuaternion{q.x, q.y, q.z, q.w}, {shape.center.x, shape.center.y, shape.center.z}};
}

// Cuts the ray with the three pairs of faces and keeps the latest entry and the earliest exit; the
// ray hits if it enters before it leaves. With half 1, an origin at x = -3 and a direction of +x,
// it enters at 2 and leaves at 4, and the normal is -x.
std::optional<Volume::Hit> CastAtBox(const Ray& ray, Vec3 half) {
    Volume::Hit entry{-kInfinity, {}};
    float exit = kInfinity;
    for (int axis = 0; axis < 3; ++axis) {
        const float from = ray.origin[axis], along = ray.direction[axis];
        // A ray parallel to these faces either misses the box or is not limited by them, and
        // dividing by zero would spoil the distances.
        if (along == 0) {
            if (std::abs(from) > half[axis]) return std::nullopt;
            continue;
        }
        const float side = Sign(along), near = (-side * half[axis] - from) / along;
        exit = std::min(exit, (side * half[axis] - from) / along);
        if (near <= entry.distance) continue;
        entry = {near, {}};
        entry.normal[axis] = -side;
    }
    // A negative entry means that the ray starts inside or that the box lies behind it.
    return entry.distance >= 0 && entry.distance <= exit ? std::optional{entry} : std::nullopt;
}

/// Where `origin + t * direction` first comes within `radius` of zero; infinite if it does not.
float Entry(Vec3 origin, Vec3 direction, float radius) {
    // Solves the quadratic for the smaller root. From (-3, 0, 0) along +x with radius 1, a is 1, b
    // is -3 and the discriminant 9 - 8 = 1, so t = 3 - 1 = 2.
    const float a = glm::dot(direction, direction), b = glm::dot(origin, direction);
    const float discriminant = b * b - a * (glm::dot(origin, origin) - radius * radius);
    if (a < 1e-12f || discriminant < 0) return kInfinity;
    const float t = (-b - std::sqrt(discriminant)) / a;
    return t >= 0 ? t : kInfinity;
}

// The offset from the nearest point of the segment; its length is the distance and its direction
// the surface normal.
Vec3 FromSegment(Vec3 point, float half) { return point - Vec3{0, Clamp(point.y, -half, half), 0}; }

std::optional<Volume::Hit> CastAtCapsule(const Ray& ray, float half, float radius) {
    if (glm::length(FromSegment(ray.origin, half)) < radius) return std::nullopt;
    // Dropping y turns the endless cylinder around the segment into a circle. The direction is not
    // normalized again, so t still measures distance along the full ray.
    const Vec3 flat{1, 0, 1};
    float t = Entry(ray.origin * flat, ray.direction * flat, radius);
    // A hit above or below the segment is not on the capsule's side, and a ray along y never gets
    // one; either can still meet a round end.
    if (t == kInfinity || std::abs(ray.At(t).y) > half) {
        t = std::min(Entry(ray.origin - kUp * half, ray.direction, radius),
                     Entry(ray.origin + kUp * half, ray.direction, radius));
    }
    if (t == kInfinity) return std::nullopt;
    return Volume::Hit{t, Normalized(FromSegment(ray.At(t), half))};
}

}  // namespace

bool Differ(Vec3 a, Vec3 b) { return glm::dot(a - b, a - b) > 1e-8f; }

bool Differ(Quat a, Quat b) {
    // q and -q are the same rotation, so the nearer of the two signs is compared.
    const Quat difference = glm::dot(a, b) < 0 ? a + b : a - b;
    return glm::dot(difference, difference) > 1e-8f;
}

bool Volume::DiffersFrom(const Volume& other) const {
    return Differ(center, other.center) || Differ(rotation, other.rotation) || Differ(half, other.half) ||
           std::abs(radius - other.radius) > 1e-4f || box != other.box;
}

Bounds Volume::WorldBounds() const {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Adds up how far each turned half extent reaches along the world's axes. A box with halves of
    // 1, turned 45 degrees about z, reaches 0.71 + 0.71 = 1.41 along x.
    const Vec3 reach = glm::abs(axes[0]) * half.x + glm::abs(axes[1]) * half.y + glm::abs(axes[2]) * half.z + radius;
    return {center - reach, center + reach};
}

bool Volume::Contains(Vec3 point) const {
    const Vec3 local = glm::conjugate(rotation) * (point - center);
    // Clamping gives the nearest point of the box or segment. A box with radius 0 thus contains
    // just the points that clamping leaves in place, its surface included.
    return glm::distance(local, glm::clamp(local, -half, half)) <= radius;
}

Volume::Gap Volume::GapTo(const Volume& other) const {
    const Convex mine{*this}, theirs{other};
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver depth;
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = PlaceOf(*this);
    // Bullet reports the point and the normal on shape B, so the other volume has to be B for Gap
    // to mean what it says.
    input.m_transformB = PlaceOf(other);
    btPointCollector found;
    btGjkPairDetector{mine.Get(), theirs.Get(), &simplex, &depth}.getClosestPoints(input, found, nullptr);
    // The search only gives up on shapes whose cores coincide.
    if (!found.m_hasResult) return {-radius - other.radius - kBoxRounding, other.center, kUp};
    const btVector3 &point = found.m_pointInWorld, &normal = found.m_normalOnBInWorld;
    return {found.m_distance, {point.x(), point.y(), point.z()}, {normal.x(), normal.y(), normal.z()}};
}

std::optional<Volume::Hit> Volume::Cast(const Ray& ray) const {
    const Quat inverse = glm::conjugate(rotation);
    const Ray local{inverse * (ray.origin - center), inverse * ray.direction};
    auto hit = box ? CastAtBox(local, half) : CastAtCapsule(local, half.y, radius);
    if (hit) hit->normal = rotation * hit->normal;
    return hit;
}

}  // namespace zorvers
