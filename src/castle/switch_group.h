#pragma once

#include "platform/scene/object.h"
#include "platform/ui/canvas.h"

namespace zorvers {

/// Shows or hides an object's canvas group, together with its touches.
inline void SwitchGroup(const Ref<Object>& object, bool on) {
    CanvasGroup& group = *object->Get<CanvasGroup>();
    group.alpha = on ? 1 : 0;
    group.interactable = group.blocksPointer = on;
}

}  // namespace zorvers
