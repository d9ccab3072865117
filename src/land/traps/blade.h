#pragma once

#include "land/traps/enemy.h"

namespace zorvers {

class AudioSource;
class ClipPlayer;

/// Something sharp that swings or slides without end.
class Blade : public Enemy {
public:
    /// It keeps moving when broken.
    bool AlwaysAnimationPlay = false;
    Ref<ClipPlayer> MyAnimation;
    Ref<AudioSource> MyAudioSource;
    /// Where in its clip a broken one stands.
    float AnimationTime = 0;

    void PlaySound();
    void Repair() override;
    std::vector<NamedOperation> Operations() override;

private:
    void OnStart() override;
};

}  // namespace zorvers
