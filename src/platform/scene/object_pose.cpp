/*
 * Stores a tree node's pose in local terms and derives world poses from it on demand. A setter
 * writes the local value and marks the subtree stale through Moved; WorldMatrix rebuilds a stale
 * matrix on top of its parent's. World setters convert into the parent's space, then use the local
 * ones.
 */
#include "platform/scene/object.h"

#include <utility>

namespace zorvers {

void Object::Moved() {
    // Computing a pose computes every pose above it, so all that lies under a stale object is stale already.
    if (std::exchange(moved, true)) return;
    for (const auto& child : children) child->Moved();
}

void Object::SetLocalPosition(Vec3 value) {
    localPosition = value;
    // The rectangle stores the offset from its anchor point: with that at (100, 50), a position of
    // (130, 40) gives (30, -10).
    if (rect) rect->anchoredPosition = Vec2{value} - rect->AnchorPoint();
    Moved();
}

void Object::SetLocalRotation(Quat value) {
    // Kept at unit length because SetRotation and ToLocal invert by conjugate, which is the
    // inverse only then.
    localRotation = glm::normalize(value);
    Moved();
}

void Object::SetLocalScale(Vec3 value) {
    localScale = value;
    Moved();
}

Quat Object::Rotation() const { return parent ? parent->Rotation() * localRotation : localRotation; }
Vec3 Object::WorldScale() const { return parent ? parent->WorldScale() * localScale : localScale; }
void Object::SetPosition(Vec3 value) { SetLocalPosition(parent ? parent->ToLocal(value) : value); }
void Object::SetRotation(Quat value) { SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * value : value); }

const Mat4& Object::WorldMatrix() const {
    if (!moved) return worldMatrix;
    Mat4 local = glm::mat4_cast(localRotation);
    for (int axis = 0; axis < 3; ++axis) local[axis] *= localScale[axis];
    local[3] = Vec4{localPosition, 1};
    worldMatrix = parent ? parent->WorldMatrix() * local : local;
    moved = false;
    ++poseVersion;
    return worldMatrix;
}

Vec3 Object::ToLocal(Vec3 worldPoint) const {
    // Undoes WorldMatrix in reverse: position, rotation, then scale. Unrotated at x 10 with scale
    // 2, a parent-space x of 14 becomes 2.
    Vec3 point = glm::conjugate(localRotation) * ((parent ? parent->ToLocal(worldPoint) : worldPoint) - localPosition);
    // Things pop in from scale 0, and must not poison a position meanwhile.
    for (int axis = 0; axis < 3; ++axis) point[axis] = localScale[axis] == 0 ? 0 : point[axis] / localScale[axis];
    return point;
}

UiRect& Object::Ui() {
    if (!rect) {
        rect = std::make_unique<UiRect>(*this);
        rect->anchoredPosition = Vec2{localPosition};
        rect->Refresh();
    }
    return *rect;
}

}  // namespace zorvers
