#pragma once

#include <string_view>
#include <vector>

#include "run/replay/replay_player_base.h"

namespace zorvers {

class ParticleSystem;

/// A see-through copy of the defender's hero that shows the way by repeating the validation run. Nothing touches it.
class GhostPlayerController : public ReplayPlayerBase {
public:
    Ref<ParticleSystem> DestroyParticle;

    /// False if the recording is missing or unusable.
    bool SetData(std::string_view packedValidation);
    void DestroyGhost();

private:
    void ChildUpdate() override;

    std::vector<Frame> frames;
    int counter = 0;
};

}  // namespace zorvers
