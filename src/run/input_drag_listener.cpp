#include "run/input_drag_listener.h"

#include "run/virual_joystick.h"

namespace zorvers {

void InputDragListener::OnPointerDown(const PointerEvent& event) {
    Listener->OnPointerDown(event);
    pointerId = event.touchId;
}

void InputDragListener::OnDrag(const PointerEvent& event) {
    if (event.touchId == pointerId) Listener->OnDrag(event);
}

void InputDragListener::OnPointerUp(const PointerEvent& event) {
    if (event.touchId == pointerId) Release();
}

void InputDragListener::OnDisable() {
    // Hidden, it would never hear the finger lift, and the hero would run on by itself.
    if (pointerId != kNoPointer && Listener) Release();
}

void InputDragListener::Release() {
    Listener->ResetJoystickPosition();
    pointerId = kNoPointer;
}

}  // namespace zorvers
