#pragma once

#include "platform/scene/component.h"

namespace zorvers {

/// Draws its object's image or text over the scenery, whatever the depth.
class IgnoreZUI : public Component {
    void OnCreate() override;
};

/// Knows whether its object's position is in the main camera's view.
class SeenByCamera : public Component {
public:
    bool seen = false;

private:
    void OnUpdate() override;
};

/// Makes a touch travel further before it counts as a drag on a dense screen, and goes.
class DragThresholdSetter : public Component {
public:
    /// `baseTH` pixels at `basePPI` pixels to the inch, and never fewer.
    int baseTH = 10, basePPI = 400;

private:
    void OnStart() override;
};

/// Keeps its object across scene loads.
class DontDestroyRuntime : public Component {
    void OnCreate() override;
};

}  // namespace zorvers
