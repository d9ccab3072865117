#pragma once

#include <string_view>

#include "platform/scene/component.h"

namespace zorvers {

/// Moves the two curtains of Loading. It keeps its own time, because tweens end with the scene that it hides.
class Curtain : public Component {
public:
    /// Two halves that slide in from the sides, and what fades in as they meet.
    struct Leaves {
        Ref<Object> root, left, right, back, front;
        bool closing = false;
        /// From 0, open, to 1.
        float closure = 0;
    };

    Leaves gate, clouds;

    /// "FadeIn" and "FadeOut" move the gate; "FindMatch" closes the clouds and "MatchFound" opens both.
    void SetTrigger(std::string_view trigger);

private:
    void OnCreate() override;
    void OnUpdate() override;
};

}  // namespace zorvers
