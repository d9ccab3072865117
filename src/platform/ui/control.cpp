/*
 * Keeps the pressed state of a control and works out from it how deep it looks pressed.
 */
#include "platform/ui/control.h"

#include "platform/scene/time.h"
#include "platform/ui/canvas.h"

namespace zorvers {

bool Control::IsInteractable() const {
    for (Ref<Object> object = Owner(); object; object = object->Parent()) {
        if (const auto* group = object->Peek<CanvasGroup>(); group && group->Enabled() && !group->interactable)
            return false;
    }
    return interactable;
}

float Control::PressDepth() const {
    constexpr float kRiseSeconds = 0.1f;
    if (!sinksWhenPressed) return 0;
    // Released 0.025 seconds ago, it is still at 0.75.
    return held ? 1 : Clamp01(1 - (Time::RealNow() - releasedAt) / kRiseSeconds);
}

void Control::OnPointerDown(const PointerEvent&) { held = IsInteractable(); }

void Control::OnPointerUp(const PointerEvent&) {
    // Only a press that was accepted starts the rise; releasing a control that was off changes
    // nothing.
    if (std::exchange(held, false)) releasedAt = Time::RealNow();
}

}  // namespace zorvers
