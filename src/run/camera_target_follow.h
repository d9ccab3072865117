#pragma once

#include "platform/scene/component.h"

namespace zorvers {

/// The camera that follows the hero.
class CameraTargetFollow : public Component {
public:
    bool GotoPlayerStartPosition = false;

    /// Shortens the running glide.
    void SetLerpValue();
};

}  // namespace zorvers
