/*
 * Finds where a moving collider will first meet scenery within a step, and strips from contact
 * normals what points into neighbouring boxes. SweepScenery picks the entries near the path and
 * has Sweep advance the shape towards each. WithoutSeams probes just past a box's faces and asks
 * IsCovered whether other scenery fills the spot.
 */
#include "platform/physics/scenery_contacts.h"

namespace zorvers {
namespace {

constexpr float kTouching = 0.001f;
/// Steps and gaps between boxes below this count as seams.
constexpr float kSeam = 0.02f;

// Advances by the gap over the closing speed, which cannot overshoot, until the shapes touch. With
// a gap of 0.3 and a head-on motion of 0.5, done becomes 0.6, the next round finds contact and the
// room is 0.5 * 0.6 = 0.3.
std::optional<ComingContact> Sweep(const Volume& start, Vec3 motion, const Space::Entry& scenery) {
    Volume moving = start;
    float done = 0;
    for (int round = 0; round < 8; ++round) {
        const Volume::Gap gap = moving.GapTo(scenery.shape);
        const float closing = -glm::dot(motion, gap.normal);
        if (closing <= 0) break;
        if (gap.distance < kTouching) {
            // Shapes that touch from the start are left to the solver's ordinary contacts.
            if (round == 0) break;
            return ComingContact{scenery.collider, gap.point - motion * done, gap.point, gap.normal, closing * done};
        }
        done += gap.distance / closing;
        if (done > 1) break;
        moving.center = start.center + motion * done;
    }
    return std::nullopt;
}

bool IsCovered(Vec3 point, const Collider& mover, const Collider& scenery) {
    return std::ranges::any_of(Space::Entries(), [&](const Space::Entry& entry) {
        return Overlap({point, point}, entry.bounds) && entry.IsScenery() && entry.collider != &scenery &&
               entry.shape.Contains(point) && mover.MayMeet(*entry.collider);
    });
}

}  // namespace

std::vector<ComingContact> SweepScenery(const Space::Entry& mover, Vec3 motion) {
    const Bounds swept{mover.bounds.min + glm::min(motion, 0.f), mover.bounds.max + glm::max(motion, 0.f)};
    std::vector<ComingContact> contacts;
    for (const Space::Entry& entry : Space::Entries()) {
        if (!Overlap(swept, entry.bounds) || !entry.IsScenery() || !mover.collider->MayMeet(*entry.collider)) continue;
        if (const auto contact = Sweep(mover.shape, motion, entry)) contacts.push_back(*contact);
    }
    return contacts;
}

std::optional<Vec3> WithoutSeams(const Collider& mover, const Collider& scenery, Vec3 point, Vec3 normal) {
    const Volume box = scenery.WorldShape();
    if (!box.box) return normal;
    const Quat inverse = glm::conjugate(box.rotation);
    const Vec3 inner = glm::max(box.half - kSeam, 0.f);
    // Kept kSeam away from the edges, so that a neighbour whose top is 0.01 lower still covers the
    // sideways probe.
    const Vec3 inside = glm::clamp(inverse * (point - box.center), -inner, inner);
    Vec3 local = inverse * normal;
    for (int axis = 0; axis < 3; ++axis) {
        Vec3 beyond = inside;
        // On the edge between two level floor boxes the x probe lands in the neighbour and the y
        // probe in free air, so (0.6, 0.8, 0) becomes (0, 1, 0).
        beyond[axis] = Sign(local[axis]) * (box.half[axis] + kSeam);
        if (std::abs(local[axis]) < 1e-3f || IsCovered(box.center + box.rotation * beyond, mover, scenery))
            local[axis] = 0;
    }
    if (local == Vec3{0}) return std::nullopt;
    return box.rotation * glm::normalize(local);
}

}  // namespace zorvers
