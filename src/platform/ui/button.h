#pragma once

#include "platform/ui/control.h"

namespace zorvers {

/// Takes the touches that hit a graphic on its object or below it.
class Button : public Control {
public:
    Event<> onClick;

    void OnPointerClick(const PointerEvent&) override {
        if (IsInteractable()) onClick();
    }
};

}  // namespace zorvers
