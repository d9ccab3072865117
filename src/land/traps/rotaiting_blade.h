#pragma once

#include "platform/scene/object.h"

namespace zorvers {

class AudioSource;
class ClipPlayer;

/// Spins a blade while the hero lives, and in the editor lets it rest when the hero does.
class RotaitingBlade : public Component {
public:
    Ref<ClipPlayer> myAnimation;
    Ref<AudioSource> myAudioSource;

    void StartAnimation();
    void StopAnimation();
    std::vector<NamedOperation> Operations() override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
};

}  // namespace zorvers
