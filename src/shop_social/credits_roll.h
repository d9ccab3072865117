#pragma once

#include "platform/scene/component.h"

namespace zorvers {

/// Rolls the credits up through their window, and starts again below it once they have passed.
class CreditsRoll : public Component {
public:
    /// Hangs from the top of this object's rectangle, which masks it.
    Ref<Object> content;
    /// Units a second.
    float speed = 60;

    /// Back to the first line, at the top of the window.
    void Restart();

private:
    void OnEnable() override { Restart(); }
    void OnUpdate() override;
};

}  // namespace zorvers
