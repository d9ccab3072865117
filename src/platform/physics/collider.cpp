/*
 * Turns each collider's size, centre and object pose into a world-space volume, and decides which
 * pairs may meet. Colliders join the space when enabled and leave it when disabled. An ignored
 * pair is stored on one side, so the check looks at both lists.
 */
#include "platform/physics/collider.h"

#include "platform/physics/body.h"
#include "platform/physics/physics.h"
#include "platform/physics/space.h"

namespace zorvers {
namespace {

/// Things pop in from scale 0, and the distance search needs a volume.
constexpr float kSmallest = 2 * kBoxRounding;

float Largest(Vec3 v) { return std::max({v.x, v.y, v.z}); }

}  // namespace

Ref<Body> Collider::AttachedBody() const { return Space::BodyOver(Owner()); }

void Collider::Ignore(Collider& other, bool ignore) {
    // Also drops entries whose collider is gone. Clearing both sides first keeps a pair from being
    // listed twice, and lets either collider undo it.
    std::erase_if(ignored, [&](const Ref<Collider>& entry) { return !entry || entry == &other; });
    std::erase(other.ignored, this);
    if (ignore) ignored.push_back(other);
}

bool Collider::MayMeet(const Collider& other) const {
    const auto ignores = [](const Collider& a, const Collider& b) {
        return std::ranges::any_of(a.ignored, [&](const Ref<Collider>& entry) { return entry == &b; });
    };
    return IsRunning() && other.IsRunning() && Physics::LayersMeet(Owner().layer, other.Owner().layer) &&
           !ignores(*this, other) && !ignores(other, *this);
}

void Collider::OnEnable() { Space::Add(*this); }

void Collider::OnDisable() {
    Space::Remove(*this);
    // Switching off just the component keeps the ignored pairs.
    if (!Owner().ActiveInTree()) ignored.clear();
}

Volume BoxCollider::WorldShape() const {
    const Vec3 half = glm::max(glm::abs(size * Owner().WorldScale()) * 0.5f, kSmallest);
    return {true, Owner().ToWorld(Center()), Owner().Rotation(), half};
}

Volume SphereCollider::WorldShape() const {
    const float reach = std::max(radius * Largest(glm::abs(Owner().WorldScale())), kSmallest);
    return {false, Owner().ToWorld(Center()), {}, {}, reach};
}

Volume CapsuleCollider::WorldShape() const {
    const Vec3 scale = glm::abs(Owner().WorldScale());
    // Is 0 along the capsule's main axis and 1 across it, so that stretching the length does not
    // widen the caps. For axis (0, 1, 0) it is (1, 0, 1).
    const Vec3 across = glm::step(glm::abs(axis), Vec3{0.9f});
    const float reach = std::max(radius * Largest(scale * across), kSmallest);
    // Half the length between the cap centres: radius 0.5 and height 2 at scale 1 give 0.5. A
    // capsule shorter than its caps becomes a sphere.
    const float half = std::max(height * glm::length(scale * axis) * 0.5f - reach, 0.f);
    // Turning about its own axis leaves the shape the same to the last bit, so a body's facing cannot alter its path.
    Vec3 along = glm::mat3_cast(Owner().Rotation()) * axis;
    // Both ends are alike, so flipping is harmless, and it keeps 1 + along.y at 1 or more, so the
    // quaternion below never has zero length.
    if (along.y < 0) along = -along;
    const Quat tilt = glm::normalize(Quat{1 + along.y, along.z, 0, -along.x});
    return {false, Owner().ToWorld(Center()), tilt, {0, half, 0}, reach};
}

}  // namespace zorvers
