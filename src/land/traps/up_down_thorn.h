/*
 * Declares a trap whose movement is one clip, with public references that must be set before
 * OnStart or Repair uses them.
 */
#pragma once

#include "land/traps/enemy.h"
#include "land/traps/trap_effect.h"

namespace zorvers {

class AudioSource;
class ClipPlayer;

/// Spikes that rise and sink.
class UpDownThorn : public Enemy {
public:
    TrapEffect dustParticle;
    Ref<ClipPlayer> myAnimation;
    Ref<AudioSource> audioSource;

    void Repair() override;
    std::vector<NamedOperation> Operations() override;

private:
    void OnStart() override;
};

}  // namespace zorvers
