/*
 * Keeps the trigger off until the fire burns, which is from the start, or from Repair on if the
 * trap starts out broken.
 */
#include "land/traps/fiery.h"

#include "platform/audio/audio_source.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/collider.h"

namespace zorvers {

void Fiery::OnStart() {
    myCollider->SetEnabled(false);
    if (!broken) Active();
}

void Fiery::Active() {
    myCollider->SetEnabled(true);
    MyParticle->Play();
    MyAudioSource->Play();
}

void Fiery::Repair() {
    DamagableArea::Repair();
    Active();
}

}  // namespace zorvers
