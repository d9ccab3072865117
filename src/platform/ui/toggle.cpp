/*
 * Switches a toggle, shows the matching mark and turns off the others below the same group before
 * it tells its listeners.
 */
#include "platform/ui/toggle.h"

namespace zorvers {

void Toggle::SetOn(bool value) {
    if (std::exchange(on, value) == value) return;
    ShowMarks();
    if (const Ref<ToggleGroup> group = Owner().GetInParent<ToggleGroup>(); group && on) {
        for (const Ref<Toggle>& other : group->Owner().GetAllInChildren<Toggle>()) {
            // These calls pass false, so they skip the group branch and go no deeper.
            if (other && other != this) other->SetOn(false);
        }
    }
    onValueChanged(value);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    // Inside a group a click asks for on again, so it can't switch the last one off.
    if (IsInteractable()) SetOn(!on || Owner().GetInParent<ToggleGroup>());
}

void Toggle::ShowMarks() {
    if (onMark) onMark->SetActive(on);
    if (offMark) offMark->SetActive(!on);
}

}  // namespace zorvers
