#pragma once

#include "land/traps/enemy.h"

namespace zorvers {

/// Aims bolts at a hero in its zone.
class SmartZoobin : public Enemy {
public:
    void StartShooting();
    void StopShooting();
};

}  // namespace zorvers
