#pragma once

#include "platform/ui/control.h"

namespace zorvers {

/// A value between two limits. Without a handle it is a bar, and leaves touches to what lies around it.
class Slider : public Control {
public:
    Event<float> onValueChanged;
    /// Stretched from the left (or the bottom) of its parent up to the value.
    Ref<Object> fill;
    /// Anchored at the value within its parent.
    Ref<Object> handle;
    bool vertical = false;
    /// Fills from the right (or the top) instead, and a drag reads the same way.
    bool reversed = false;
    bool wholeNumbers = false;

    Slider() { sinksWhenPressed = dimsWhenOff = false; }

    float Value() const { return value; }
    float Min() const { return min; }
    float Max() const { return max; }
    /// From 0 to 1.
    float Fraction() const { return InverseLerp(min, max, value); }
    /// All of these clamp the value.
    void SetValue(float newValue);
    void SetRange(float newMin, float newMax);
    void SetMax(float newMax) { SetRange(min, newMax); }

    bool TakesPresses() const override { return static_cast<bool>(handle); }
    bool TakesDrags() const override { return TakesPresses(); }
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;

protected:
    void OnEnable() override { SetValue(value); }

private:
    float value = 0, min = 0, max = 1;
};

}  // namespace zorvers
