/*
 * Keeps a value within its limits and shows it through the anchors of the fill and the handle.
 * Drags, new ranges and enabling all go through SetValue, which places both even when the value
 * stays the same.
 */
#include "platform/ui/slider.h"

#include "platform/ui/canvas.h"

namespace zorvers {

void Slider::SetValue(float newValue) {
    // NaN never equals itself, so it would count as a change on every call.
    if (std::isnan(newValue)) newValue = min;
    newValue = Clamp(wholeNumbers ? std::nearbyint(newValue) : newValue, min, max);
    const bool changed = std::exchange(value, newValue) != newValue;

    const float share = Fraction();
    // At a share of 0.3 the fill spans 0 to 0.3, or 0.7 to 1 when reversed, with the handle at
    // 0.7.
    const float start = reversed ? 1 - share : 0, end = reversed ? 1 : share;
    if (fill) fill->Ui().SetAnchors(vertical ? Vec2{0, start} : Vec2{start, 0}, vertical ? Vec2{1, end} : Vec2{end, 1});
    if (handle) {
        const float at = reversed ? start : end;
        const Vec2 place = vertical ? Vec2{0.5f, at} : Vec2{at, 0.5f};
        handle->Ui().SetAnchors(place, place);
    }
    // Comes last, so that a handler finds the slider in place and may set another value.
    if (changed) onValueChanged(value);
}

void Slider::SetRange(float newMin, float newMax) {
    min = newMin;
    max = newMax;
    SetValue(value);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!handle || !IsInteractable()) return;
    Object& track = *handle->Parent();
    const Rect& area = track.Ui().Area();
    const int axis = vertical ? 1 : 0;
    const float along = InverseLerp(area.min[axis], area.max[axis], Canvas::ScreenToLocal(track, event.position)[axis]);
    SetValue(Lerp(min, max, reversed ? 1 - along : along));
}

}  // namespace zorvers
