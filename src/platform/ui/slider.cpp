#include "platform/ui/slider.h"

#include "platform/ui/canvas.h"

namespace zorvers {

void Slider::SetValue(float newValue) {
    if (std::isnan(newValue)) newValue = min;
    newValue = Clamp(wholeNumbers ? std::nearbyint(newValue) : newValue, min, max);
    const bool changed = std::exchange(value, newValue) != newValue;

    const Vec2 end = vertical ? Vec2{1, Fraction()} : Vec2{Fraction(), 1};
    if (fill) fill->Ui().SetAnchors({0, 0}, end);
    if (handle) {
        const Vec2 place = vertical ? Vec2{0.5f, end.y} : Vec2{end.x, 0.5f};
        handle->Ui().SetAnchors(place, place);
    }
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
    SetValue(Lerp(min, max,
                  InverseLerp(area.min[axis], area.max[axis], Canvas::ScreenToLocal(track, event.position)[axis])));
}

}  // namespace zorvers
