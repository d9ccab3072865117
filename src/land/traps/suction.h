#pragma once

#include "core/layers.h"

namespace zorvers {

class AudioSource;
class BoxCollider;
class ParticleSystem;

/// A mouth that pulls down the hero, or a balloon, in the column above it, on and off in turn. Its object is the mouth.
class Suction : public Component {
public:
    float startSuction = 3, suctionWorkTime = 3;
    Ref<ParticleSystem> SuctionWorkingParticle;
    /// What ends the column, besides a balloon.
    LayerMask RayLayerMask = kSolidLayers;

    void OnTriggerStay(Collider& other) override;

private:
    void OnCreate() override;
    void OnStart() override;

    void SuctionWorking();
    void SuctionCheckRay();
    Ref<Collider> LowestBalloon(float reach) const;
    void SuctionState();
    void MoveBalloon(Vec3 to);
    Routine SuckBalloon(Vec3 from, Vec3 to);
    Routine SuckPlayer();

    Ref<AudioSource> audioSource;
    Ref<BoxCollider> myCollider;
    Vec3 defaultColliderSize{0};
    Ref<Object> balloonTransform;
    /// In its parent's space, because the editor may move the item meanwhile.
    Vec3 balloonLastPosition{0};
    bool suctionWorking = false, playerEnterd = false, pulling = false;
};

}  // namespace zorvers
