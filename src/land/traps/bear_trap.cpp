/*
 * Plays the closing clip unless the trap is broken, and offers its sound and its particles, 0.2
 * above the trap, as named operations.
 */
#include "land/traps/bear_trap.h"

#include "platform/animation/clip_player.h"
#include "platform/audio/audio_source.h"

namespace zorvers {

void BearTrap::Activate() {
    if (!enemy->broken) myAnimationClip->Play();
}

std::vector<NamedOperation> BearTrap::Operations() {
    return {{"PlaySoundEffect", [this](auto&) { audioSource->Play(); }},
            {"ClosureParticle", [this](auto&) { myParticle.Play(Owner().Position() + kUp * 0.2f); }}};
}

}  // namespace zorvers
