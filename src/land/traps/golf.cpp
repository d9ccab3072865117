/*
 * Adds the sound to the swing and leaves it out when broken, while the base class's StartAnimation
 * is called in either case.
 */
#include "land/traps/golf.h"

#include "platform/audio/audio_source.h"

namespace zorvers {

void Golf::StartAnimation() {
    if (!broken) audioSource->Play();
    RhythmicShooter::StartAnimation();
}

std::vector<NamedOperation> Golf::Operations() {
    return {{"GolfShooting", [this](auto&) { GolfShooting(); }},
            {"Particle", [this](auto&) { ShowMuzzleEffect(); }},
            {"PlaySound", [this](auto&) { audioSource->Play(); }}};
}

}  // namespace zorvers
