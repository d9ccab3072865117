#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace zorvers {

class Image;
class Tween;

/// What every modal dialog shares: the backdrop, the opening and closing, and its report to the modal state (modal.h)
/// that pauses the scenes' touches.
class DialogBase : public Component {
public:
    static constexpr int kUpdateOrder = 100;

    Ref<Image> BlackBG;
    /// The panel.
    Ref<Image> Dialog;

    /// Calls off a closing that is still under way.
    void ShowProcess();
    /// Also sets the time scale back to 1.
    void _Hide();
    /// From _Hide until the next opening.
    bool IsClosing() const { return closing; }
    /// Whether this frame's Back key is for this dialog: it is on top of every open dialog and panel (the message box
    /// is on top whenever it is open). True for one of them at most, whatever the order in which they ask.
    bool BackPressed() const;
    /// A dialog that another lies over keeps its panel, but not its close button: no touch reaches it there, and the
    /// buttons of dialogs of one size would stack in one corner.
    void SetCovered(bool covered);

    int UpdateOrder() const override { return kUpdateOrder; }

private:
    void StopTweens();

    std::vector<Ref<Tween>> tweens;
    bool closing = false;
};

}  // namespace zorvers
