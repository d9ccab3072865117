#pragma once

#include "platform/ui/pointer.h"

namespace zorvers {

class VirualJoystick;

/// The touch area of the virtual joystick, which follows one finger at a time.
class InputDragListener : public Component, public PointerHandler {
public:
    Ref<VirualJoystick> Listener;

    bool TakesDrags() const override { return true; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    static constexpr int kNoPointer = -100;

    void OnDisable() override;
    void Release();

    int pointerId = kNoPointer;
};

}  // namespace zorvers
