#pragma once

#include "land/traps/enemy.h"

namespace zorvers {

/// Shoots at a hero in its zone.
class Cannon : public Enemy {
public:
    void StartShooting();
    void StopShooting();
};

}  // namespace zorvers
