#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace zorvers {

class Tween;

/// Opens and closes a panel that raises no modal flags.
class PopUp : public Component {
public:
    Ref<Object> backdrop;
    /// Has a CanvasGroup.
    Ref<Object> panel;

    void Show();
    void Hide();
    bool IsShown() const { return shown; }

private:
    void StopTweens();

    std::vector<Ref<Tween>> tweens;
    bool shown = false;
};

}  // namespace zorvers
