#pragma once

#include <vector>

#include "platform/scene/object.h"

namespace zorvers {

class ClipPlayer;
class ParticleSystem;

/// Shuts a room that the player has not earned yet.
class ConstructionDoor : public Component {
public:
    Ref<ClipPlayer> myAnim;
    std::vector<Ref<Object>> LeftHandles, RightHandles;
    Ref<ParticleSystem> magicParticle;

    /// Spans the door between two world x positions.
    void Init(float leftBound, float rightBound);
    void Close();
    /// Also takes the door away afterwards.
    void Open();

private:
    void StartGear();
    void StopGear();
    Routine OpenAndVanish();
};

}  // namespace zorvers
