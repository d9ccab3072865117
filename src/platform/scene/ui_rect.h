#pragma once

#include "platform/base/math.h"

namespace zorvers {

class Object;

/// The rectangle of a UI object, y up. Its anchors are fractions of the parent's rectangle; its size is the span of the
/// anchors plus `SizeDelta`; its pivot lies `AnchoredPosition` away from the matching point between the anchors.
/// It is always up to date, also while hidden, and moving the object moves it.
class UiRect {
public:
    explicit UiRect(Object& owner) : owner(&owner) {}

    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    Vec2 Pivot() const { return pivot; }
    Vec2 AnchoredPosition() const { return anchoredPosition; }
    Vec2 SizeDelta() const { return sizeDelta; }
    Vec2 Size() const { return area.Size(); }
    float Width() const { return area.Width(); }
    float Height() const { return area.Height(); }
    /// In the object's own space, where the pivot is the origin.
    const Rect& Area() const { return area; }

    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 value);
    void SetAnchoredPosition(Vec2 value);
    void SetSizeDelta(Vec2 value);
    /// These give the real size, whatever the anchors.
    void SetSize(Vec2 size);
    void SetWidth(float width) { SetSize({width, Height()}); }
    void SetHeight(float height) { SetSize({Width(), height}); }
    void Set(Vec2 min, Vec2 max, Vec2 newPivot, Vec2 position, Vec2 delta);

private:
    friend class Object;

    Rect ParentArea() const;
    Vec2 AnchorPoint() const;
    void Refresh();

    Object* owner;
    Vec2 anchorMin{0.5f}, anchorMax{0.5f}, pivot{0.5f};
    Vec2 anchoredPosition{0}, sizeDelta{100};
    Rect area;
};

}  // namespace zorvers
