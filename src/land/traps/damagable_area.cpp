/*
 * Hits in the first update after the moment of entry, then once per attackInterval: entered at 10,
 * the second hit falls after 11.5.
 */
#include "land/traps/damagable_area.h"

#include "platform/scene/time.h"

namespace zorvers {

void DamagableArea::OnEnterDamageArea() {
    if (broken) return;
    playerInDamageArea = true;
    nextAttack = Time::Now();
}

void DamagableArea::OnUpdate() {
    if (playerInDamageArea) HitWhenDue();
}

void DamagableArea::HitWhenDue() {
    if (Time::Now() <= nextAttack) return;
    HitPlayer();
    nextAttack = Time::Now() + attackInterval;
}

}  // namespace zorvers
