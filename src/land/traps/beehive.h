#pragma once

#include "land/traps/enemy.h"

namespace zorvers {

/// Sends its bees after a hero who comes near.
class Beehive : public Enemy {
public:
    void OnEnterArea();
};

}  // namespace zorvers
