#pragma once

#include "platform/scene/component.h"

namespace zorvers {

/// Plays its object's sound when enabled, and removes the object once its sound and its particles are over.
class AutoDestructParticle : public Component {
public:
    /// Keeps the object, inactive, for its owner to use again.
    bool onlyDeactivate = false;

private:
    void OnEnable() override { StartRoutine(CheckIfAlive()); }
    Routine CheckIfAlive();
};

}  // namespace zorvers
