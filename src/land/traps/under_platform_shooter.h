#pragma once

#include "land/traps/rhythmic_shooter.h"

namespace zorvers {

/// A gun that hangs under a platform.
class UnderPlatformShooter : public RhythmicShooter {
public:
    std::vector<NamedOperation> Operations() override {
        return {{"Shooting", [this](auto&) { FireForward(); }}};
    }
};

}  // namespace zorvers
