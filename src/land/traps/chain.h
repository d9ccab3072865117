#pragma once

#include <vector>

#include "platform/scene/object.h"

namespace zorvers {

class Body;

/// A hanging chain that the hero climbs, and that swings under it.
class Chain : public Component {
public:
    struct RingTransform {
        int index = 0;
        Vec3 position{0};
        Quat rotation;
    };

    /// Counted from the top.
    int GetRingIdx(float y) const;
    /// The ring at a height. One that is newly reached gets a push to either side.
    RingTransform ShowGrabEffect(float y, float moveForce);
    void AddJumpForce(bool right, float y, float force);
    /// The highest that the hero's head may climb to.
    float GetMaxYPos() const;
    void PlayRandomChainSound();

private:
    void OnCreate() override;

    std::vector<Ref<Body>> chainRings;
    float ringSize = 0, yBoundSize = 0, lastSoundPlayedTime = 0;
    RingTransform lastGrabbedRing;
};

}  // namespace zorvers
