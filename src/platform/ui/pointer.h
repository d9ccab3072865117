#pragma once

#include "platform/scene/event.h"
#include "platform/scene/object.h"

namespace zorvers {

/// Positions are screen pixels.
struct PointerEvent {
    int touchId = 0;
    Vec2 position, delta, pressPosition;
};

/// A second base for a component that reacts to touches. An event goes to the object that was hit, or else to the
/// nearest one above it that takes such events. A drag by an outer object cancels the press of an inner one.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;

    virtual bool TakesPresses() const { return true; }
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}
    /// These two reach every object above the one that was hit, also in mid-drag.
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}

    virtual bool TakesDrags() const { return false; }
    /// At the press that may become a drag.
    virtual void OnDragPossible(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

    virtual bool TakesWheel() const { return false; }
    virtual void OnWheel(float) {}
};

/// Offers pointer events as events, for a layout to bind.
class PointerTrigger : public Component, public PointerHandler {
public:
    Event<const PointerEvent&> onDown, onUp, onClick, onEnter, onExit, onBeginDrag, onDrag, onEndDrag;
    bool takesDrags = false;

    void OnPointerDown(const PointerEvent& event) override { onDown(event); }
    void OnPointerUp(const PointerEvent& event) override { onUp(event); }
    void OnPointerClick(const PointerEvent& event) override { onClick(event); }
    void OnPointerEnter(const PointerEvent& event) override { onEnter(event); }
    void OnPointerExit(const PointerEvent& event) override { onExit(event); }
    bool TakesDrags() const override { return takesDrags; }
    void OnBeginDrag(const PointerEvent& event) override { onBeginDrag(event); }
    void OnDrag(const PointerEvent& event) override { onDrag(event); }
    void OnEndDrag(const PointerEvent& event) override { onEndDrag(event); }
};

class Pointer {
public:
    /// The pixels that a touch must travel to become a drag.
    static inline float dragThreshold = 10;

    /// The topmost UI object that takes a touch at a screen position.
    static Ref<Object> HitAt(Vec2 position);
    /// Whether the first touch, or the mouse, is over the UI. A touch that the UI answered in this frame counts as
    /// over it, even if the answer took the control away.
    static bool IsOverUi();
};

}  // namespace zorvers
