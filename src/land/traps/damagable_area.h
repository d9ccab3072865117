#pragma once

#include "land/traps/enemy.h"

namespace zorvers {

/// Hurts the hero on entering its trigger, and again and again while the hero stays.
class DamagableArea : public Enemy {
public:
    float attackInterval = 1.5f;

    virtual void OnEnterDamageArea();
    virtual void OnExitDamageArea() { playerInDamageArea = false; }

protected:
    void OnTrapsInactive() override { OnExitDamageArea(); }
    void HitWhenDue();

    bool playerInDamageArea = false;

private:
    void OnUpdate() override;

    float nextAttack = 0;
};

}  // namespace zorvers
