#pragma once

#include "land/traps/enemy.h"

namespace zorvers {

/// Hurts the hero again and again while it stays inside.
class DamagableArea : public Enemy {
public:
    void OnEnterDamageArea();
    void OnExitDamageArea();
};

}  // namespace zorvers
