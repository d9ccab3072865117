#pragma once

#include "platform/ui/control.h"

namespace zorvers {

class Toggle : public Control {
public:
    /// Fires on every change, also one made by code.
    Event<bool> onValueChanged;
    /// Shown only while it is on, and only while it is off.
    Ref<Object> onMark, offMark;

    bool IsOn() const { return on; }
    void SetOn(bool value);

    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnEnable() override { ShowMarks(); }

private:
    void ShowMarks();

    bool on = false;
};

/// Keeps exactly one of the toggles below it on, once any is.
class ToggleGroup : public Component {};

}  // namespace zorvers
