/*
 * Turns anchors, pivot, offset and size into the owner's local position and a rectangle around its
 * pivot. The setters all end in Set, which stores the five values and calls Refresh; Refresh reads
 * the parent's area and passes a changed area on to the children.
 */
#include "platform/scene/ui_rect.h"

#include "platform/scene/object.h"

namespace zorvers {

void UiRect::SetAnchors(Vec2 min, Vec2 max) { Set(min, max, pivot, anchoredPosition, sizeDelta); }
void UiRect::SetPivot(Vec2 value) { Set(anchorMin, anchorMax, value, anchoredPosition, sizeDelta); }
void UiRect::SetAnchoredPosition(Vec2 value) { Set(anchorMin, anchorMax, pivot, value, sizeDelta); }
void UiRect::SetSizeDelta(Vec2 value) { Set(anchorMin, anchorMax, pivot, anchoredPosition, value); }
// Refresh's size formula solved for the delta: under a parent 200 wide with anchors at 0 and 1, a
// width of 150 needs 150 - 200 = -50.
void UiRect::SetSize(Vec2 size) { SetSizeDelta(size - ParentArea().Size() * (anchorMax - anchorMin)); }

void UiRect::Set(Vec2 min, Vec2 max, Vec2 newPivot, Vec2 position, Vec2 delta) {
    anchorMin = min;
    anchorMax = max;
    pivot = newPivot;
    anchoredPosition = position;
    sizeDelta = delta;
    Refresh();
}

Rect UiRect::ParentArea() const { return owner->parent && owner->parent->rect ? owner->parent->rect->area : Rect{}; }

Vec2 UiRect::AnchorPoint() const {
    const Rect parent = ParentArea();
    return parent.min + parent.Size() * (anchorMin + (anchorMax - anchorMin) * pivot);
}

void UiRect::Refresh() {
    const Vec3 position{AnchorPoint() + anchoredPosition, owner->localPosition.z};
    if (position != owner->localPosition) {
        owner->localPosition = position;
        owner->Moved();
    }

    const Vec2 size = ParentArea().Size() * (anchorMax - anchorMin) + sizeDelta;
    // A width of 100 with a pivot of 0.25 runs from -25 to 75.
    const Rect fresh{-size * pivot, size * (1.f - pivot)};
    // Children read only this area, so a mere move stops here.
    if (fresh.min == area.min && fresh.max == area.max) return;
    area = fresh;
    for (const auto& child : owner->children) {
        if (child->rect) child->rect->Refresh();
    }
}

}  // namespace zorvers
