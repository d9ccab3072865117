#pragma once

#include "platform/ui/pointer.h"

namespace zorvers {

/// A developer's floating button, which can be dragged anywhere inside its parent.
class DebugMenu : public Component, public PointerHandler {
public:
    bool TakesDrags() const override { return true; }
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { OnDrop(); }

private:
    void OnDrop();
};

/// A card that floats like the button, unless it is the one in the menu's own list.
class DebugMenuItem : public Component, public PointerHandler {
public:
    bool main = true;

    bool TakesDrags() const override { return !main; }
    void OnDrag(const PointerEvent& event) override;
};

/// Builds the button for the whole run, in a debug build only.
void BuildDebugMenu();

}  // namespace zorvers
