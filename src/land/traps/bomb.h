#pragma once

#include "land/traps/enemy.h"

namespace zorvers {

/// Blows up a while after a touch.
class Bomb : public Enemy {
public:
    void BombActive();
};

}  // namespace zorvers
