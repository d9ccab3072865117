#pragma once

#include "land/traps/damagable_area.h"

namespace zorvers {

/// Strikes a hero in its reach with an arc.
class Tesla : public DamagableArea {
public:
    void OnEnterDamageArea();
    void OnExitDamageArea();
};

}  // namespace zorvers
