/*
 * Plays the object's sound, then checks its particles at intervals and destroys or deactivates the
 * object once none are alive.
 */
#include "core/services/auto_destruct_particle.h"

#include "platform/audio/audio_source.h"
#include "platform/particles/particle_system.h"

namespace zorvers {

Routine AutoDestructParticle::CheckIfAlive() {
    const Ref<AudioSource> sound = Owner().Get<AudioSource>();
    const Ref<ParticleSystem> particles = Owner().Get<ParticleSystem>();
    if (sound) sound->Play();
    // Without a particle system the object stays.
    if (!particles) co_return;

    // A 2 second sound with 1.5 second particles is checked after 2, 4 and 6 seconds.
    const float wait = std::max(sound && sound->clip ? sound->clip.Length() : 0, particles->Duration());
    do {
        co_await Seconds(wait);
    } while (particles->IsAlive());

    if (onlyDeactivate)
        Owner().SetActive(false);
    else
        Owner().Destroy();
}

}  // namespace zorvers
