/*
 * Switches trigger and particles on together, at the start or, for a broken trap, on repair.
 */
#include "land/traps/poison.h"

#include "platform/particles/particle_system.h"
#include "platform/physics/collider.h"

namespace zorvers {

void Poison::OnStart() {
    myCollider->SetEnabled(false);
    if (!broken) Active();
}

void Poison::Active() {
    myCollider->SetEnabled(true);
    MyParticle->Play();
}

void Poison::Repair() {
    DamagableArea::Repair();
    Active();
}

}  // namespace zorvers
