#pragma once

#include "platform/ui/pointer.h"

namespace zorvers {

/// Moves `content` within its parent by drags and the wheel, with inertia and elastic ends.
class ScrollView : public Component, public PointerHandler {
public:
    Ref<Object> content;
    bool horizontal = false, vertical = true;
    bool inertia = true;
    /// A horizontal strip whose content starts at its right end: the wheel moves it from there.
    bool reversed = false;
    /// In UI units a second.
    Vec2 velocity;
    /// With the normalised position.
    Event<Vec2> onScrolled;

    /// 0 is the left or the bottom, 1 the right or the top.
    float HorizontalPosition() const { return Normalised(0); }
    float VerticalPosition() const { return Normalised(1); }
    void SetHorizontalPosition(float position) { SetNormalised(0, position); }
    void SetVerticalPosition(float position) { SetNormalised(1, position); }

    bool TakesPresses() const override { return false; }
    bool TakesDrags() const override { return true; }
    void OnDragPossible(const PointerEvent&) override { velocity = {}; }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { dragging = false; }
    bool TakesWheel() const override { return true; }
    void OnWheel(float notches) override;

protected:
    void OnDisable() override;
    void OnLateUpdate() override;

private:
    /// The anchored positions between which the content covers the view.
    Rect Limits() const;
    bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
    float Normalised(int axis) const;
    void SetNormalised(int axis, float position);

    bool dragging = false;
    Vec2 grip, lastPosition;
};

}  // namespace zorvers
