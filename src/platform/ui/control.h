#pragma once

#include "platform/ui/pointer.h"

namespace zorvers {

/// The base of what the player operates. One that is not interactable still stops the touch.
class Control : public Component, public PointerHandler {
public:
    bool interactable = true;
    bool dimsWhenOff = true;
    bool sinksWhenPressed = true;

    Control() = default;
    /// A copy is not pressed.
    Control(const Control& other)
        : Component(other),
          interactable(other.interactable),
          dimsWhenOff(other.dimsWhenOff),
          sinksWhenPressed(other.sinksWhenPressed) {}

    /// Also asks the canvas groups above it.
    bool IsInteractable() const;
    /// 1 while it is held down, falling to 0 just after.
    float PressDepth() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    void OnDisable() override { held = false; }

private:
    bool held = false;
    float releasedAt = -1;
};

}  // namespace zorvers
