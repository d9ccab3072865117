#pragma once

#include "core/layers.h"
#include "land/traps/damagable_area.h"

namespace zorvers {

class AudioSource;
class BoxCollider;
class ClipPlayer;
class ParticleSystem;

/// A nozzle that blows fire downwards in bursts. It hurts through the area on its child.
class FlameThrower : public DamagableArea {
public:
    LayerMask RayLayerMask = kSolidLayers;
    Ref<Object> DangerArea;
    Ref<ParticleSystem> MyParticle;

    void FlameStart();
    void FlameStop();
    void Repair() override;
    std::vector<NamedOperation> Operations() override;

private:
    void OnCreate() override;
    void OnStart() override;
    void Resize(float height, float centerY);

    Ref<DamagableArea> damagableArea;
    Ref<AudioSource> audioSource;
    Ref<BoxCollider> DangerAreaCollider;
    Vec3 defaultColliderSize{0}, defaultColliderCenter{0};
    Ref<ClipPlayer> myAnimation;
};

}  // namespace zorvers
