#pragma once

#include <string_view>

#include "core/ui/tween.h"
#include "platform/scene/templates.h"

namespace zorvers {

/// Makes the `index`-th row of a list from its template, places it below the rows before it and brings it in with a
/// fade and a pulse. `step` takes the distance from one row to the next.
inline Ref<Object> AddListRow(std::string_view rowTemplate, Object& holder, int index, float pulseScale, float& step) {
    const Ref<Object> row = Instantiate(rowTemplate, holder);
    row->SetLocalScale(1);
    step = row->Ui().Height() + 20;
    row->Ui().SetAnchoredPosition({0, -step * static_cast<float>(index) - 20});
    const float delay = 0.2f + 0.1f * static_cast<float>(index);
    Tween::alpha(row, 0.1f, 0, 1).delay = delay;
    Tween& pulse = Tween::scale(row, 0.2f, Vec3{1}, Vec3{pulseScale});
    pulse.delay = delay;
    pulse.loopStyle = TweenLoop::pingpong;
    return row;
}

}  // namespace zorvers
