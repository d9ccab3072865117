#pragma once

#include "land/traps/enemy.h"
#include "land/traps/trap_effect.h"

namespace zorvers {

class AudioSource;
class ClipPlayer;

/// Snaps shut when touched. Its clip switches on the trigger that bites.
class BearTrap : public Component {
public:
    Ref<ClipPlayer> myAnimationClip;
    Ref<AudioSource> audioSource;
    TrapEffect myParticle;
    Ref<Enemy> enemy;

    void Activate();
    std::vector<NamedOperation> Operations() override;
};

}  // namespace zorvers
