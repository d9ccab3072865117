/*
 * Runs the fixed physics step, answers ray and overlap queries, and keeps the matrix of layers
 * that avoid each other. Queries refresh the space first, then rule out entries by bounds, layer
 * and running state before the costlier shape test.
 */
#include "platform/physics/physics.h"

#include <array>

#include "platform/physics/simulation.h"
#include "platform/physics/space.h"
#include "platform/physics/touches.h"
#include "platform/scene/engine.h"

namespace zorvers {
namespace {

constexpr int kLayerCount = 32;
// Holds, for each layer, the mask of layers it does not meet, so all zeros means that everything
// meets.
std::array<LayerMask, kLayerCount> avoided{};
const ResetAtLaunch statics{avoided};

// The order matters: the step needs current entries, recording needs the poses it leaves behind,
// and touches are reported last, after the space has been refreshed again.
const EngineTask step{Phase::Physics, [] {
                          Space::Refresh();
                          std::vector<Meeting> touches = PhysicsWorld::Step();
                          Interpolated::RecordAll();
                          Space::Refresh();
                          Touches::Report(std::move(touches));
                      }};

bool Listed(const Space::Entry& entry, LayerMask layers) {
    return (layers & MaskOf(entry.object->layer)) && entry.collider->IsRunning();
}

std::vector<Ref<Collider>> Overlapping(const Volume& probe, LayerMask layers) {
    Space::Refresh();
    const Bounds bounds = probe.WorldBounds();
    std::vector<Ref<Collider>> found;
    for (const Space::Entry& entry : Space::Entries()) {
        // A gap of exactly 0 is mere contact and does not count as an overlap.
        if (Overlap(bounds, entry.bounds) && Listed(entry, layers) && probe.GapTo(entry.shape).distance < 0)
            found.push_back(entry.collider);
    }
    return found;
}

}  // namespace

std::optional<RayHit> Physics::Raycast(const Ray& ray, float reach, LayerMask layers) {
    const Ray unit{ray.origin, Normalized(ray.direction)};
    if (unit.direction == Vec3{0}) return std::nullopt;
    Space::Refresh();
    // The cap keeps the bounds finite: an endless reach times a zero direction component would
    // give NaN.
    const Vec3 end = unit.At(std::min(reach, 1e6f));
    const Bounds bounds{glm::min(unit.origin, end), glm::max(unit.origin, end)};
    std::optional<RayHit> nearest;
    for (const Space::Entry& entry : Space::Entries()) {
        if (!Overlap(bounds, entry.bounds) || !Listed(entry, layers)) continue;
        const auto hit = entry.shape.Cast(unit);
        // The strict comparison lets the earlier entry win a tie.
        if (hit && hit->distance <= reach && (!nearest || hit->distance < nearest->distance))
            nearest = RayHit{entry.collider, unit.At(hit->distance), hit->normal, hit->distance};
    }
    return nearest;
}

std::optional<RayHit> Physics::Linecast(Vec3 from, Vec3 to, LayerMask layers) {
    // The distance serves as the reach, because Raycast normalizes the direction. Equal end points
    // give no hit.
    return Raycast({from, to - from}, glm::distance(from, to), layers);
}

std::vector<Ref<Collider>> Physics::OverlapSphere(Vec3 center, float radius, LayerMask layers) {
    return Overlapping({false, center, {}, {}, radius}, layers);
}

std::vector<Ref<Collider>> Physics::OverlapBox(Vec3 center, Vec3 halfSize, LayerMask layers, Quat rotation) {
    return Overlapping({true, center, rotation, glm::max(glm::abs(halfSize), 2 * kBoxRounding)}, layers);
}

void Physics::SetLayersMeet(int a, int b, bool meet) {
    // Written both ways, so LayersMeet can read just one row. Parting 3 and 5 marks 5 in row 3 and
    // 3 in row 5. A row outside 0 to 31 makes `at` throw.
    for (const auto& [layer, other] : {std::pair{a, b}, {b, a}})
        avoided.at(layer) = meet ? avoided.at(layer) & ~MaskOf(other) : avoided.at(layer) | MaskOf(other);
}

void Physics::SetLayerMeetsOnly(int layer, LayerMask others) {
    for (int other = 0; other < kLayerCount; ++other) SetLayersMeet(layer, other, others & MaskOf(other));
}

bool Physics::LayersMeet(int a, int b) { return !(avoided.at(a) & MaskOf(b)); }

}  // namespace zorvers
