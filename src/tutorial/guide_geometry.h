#pragma once

#include "platform/scene/object.h"

namespace zorvers {

/// Where a control's middle lies, in the terms of its anchored position: the guided taps place the hand and the
/// bubble about the middle, whatever point the control is held by.
inline Vec2 MiddleOf(Object& control) {
    const UiRect& rect = control.Ui();
    return rect.AnchoredPosition() + (Vec2{0.5f} - rect.Pivot()) * rect.Size();
}

/// The control's middle in its own space.
inline Vec3 LocalMiddleOf(Object& control) {
    const UiRect& rect = control.Ui();
    return Vec3{(Vec2{0.5f} - rect.Pivot()) * rect.Size(), 0};
}

}  // namespace zorvers
