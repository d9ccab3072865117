/*
 * Keeps enabled renderers in a shared roster, and measures or colours whole trees of objects. For
 * a tree's bounds, IncludeTree walks down the active children, Transformed brings each local box
 * into the world, and Include joins them.
 */
#include "platform/render/renderer.h"

#include "platform/scene/roster.h"

namespace zorvers {
namespace {

// Skips inactive children with all that is below them, but does not ask whether the first object
// is active.
void IncludeTree(std::optional<Bounds>& whole, const Object& object) {
    for (int i = 0; i < object.ComponentCount(); ++i) {
        const auto* renderer = dynamic_cast<const Renderer*>(&object.ComponentAt(i));
        if (renderer && renderer->Enabled() && renderer->LocalBounds()) Include(whole, renderer->WorldBounds());
    }
    for (const Ref<Object>& child : object.Children()) {
        if (child->Active()) IncludeTree(whole, *child);
    }
}

}  // namespace

void Renderer::OnEnable() {
    checkedFor.reset();
    Roster<Renderer>::Join(*this);
}

void Renderer::OnDisable() { Roster<Renderer>::Leave(*this); }

Bounds Renderer::WorldBounds() const { return Transformed(LocalBounds().value_or(Bounds{}), Owner().WorldMatrix()); }

bool Renderer::IsInPaintedTree() const {
    // The search up the parents is repeated only when the pose version or `made` differs from the
    // last time.
    const std::pair now{Owner().PoseVersion(), PaintedTree::made};
    if (checkedFor != now) painted = static_cast<bool>(Owner().GetInParent<PaintedTree>());
    checkedFor = now;
    return painted;
}

Bounds BoundsOfTree(const Object& root) {
    std::optional<Bounds> whole;
    IncludeTree(whole, root);
    // A tree with nothing to measure gives a box of no size at the root's position.
    return whole.value_or(Bounds{root.Position(), root.Position()});
}

void TintTree(Object& root, Color tint) {
    for (const Ref<Renderer>& renderer : root.GetAllInChildren<Renderer>()) renderer->tint = tint;
}

void FlashTree(Object& root, Color flash) {
    for (const Ref<Renderer>& renderer : root.GetAllInChildren<Renderer>()) renderer->flash = flash;
}

Bounds Transformed(const Bounds& bounds, const Mat4& matrix) {
    const Vec3 center = matrix * Vec4{bounds.Center(), 1}, half = bounds.Extents();
    // Adds up how far each turned half side reaches along the world's axes, which covers all eight
    // corners. A cube with half sides of 1, turned 45 degrees about y, reaches about 1.41 in x and
    // z.
    const Vec3 reach = glm::abs(matrix[0]) * half.x + glm::abs(matrix[1]) * half.y + glm::abs(matrix[2]) * half.z;
    return {center - reach, center + reach};
}

void Include(std::optional<Bounds>& whole, const Bounds& part) {
    // The first part is taken as it is, so the origin does not slip into the box.
    whole = whole ? Bounds{glm::min(whole->min, part.min), glm::max(whole->max, part.max)} : part;
}

}  // namespace zorvers
