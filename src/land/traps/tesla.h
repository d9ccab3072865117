#pragma once

#include "core/layers.h"
#include "land/traps/damagable_area.h"
#include "platform/audio/audio_clip.h"
#include "platform/base/random.h"
#include "platform/render/sprite.h"

namespace zorvers {

class AudioSource;
class LineRenderer;

/// A coil that strikes a hero in its reach with an arc, unless something stands between them.
class Tesla : public DamagableArea {
public:
    Ref<Object> MainHead;
    std::vector<Sprite> ElecticTextures;
    AudioClip ElectricitySparks, DamageElectricity;
    /// What blocks the arc.
    LayerMask layerMask = kSolidLayers;
    float timerTimeOut = 0.15f;

    void OnEnterDamageArea() override;
    void OnExitDamageArea() override;
    void StartDamage();
    void StopDamage();
    void Repair() override;

private:
    static constexpr int pointsCount = 5;

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnTrapsActive() override { StartDamage(); }
    void OnTrapsInactive() override { StopDamage(); }

    void CheckTarget();
    void CalculatePoints(Vec3 target);
    void SetPoints(Vec3 target);
    void SetRandomness(float randomness);

    Ref<LineRenderer> lineRenderer;
    Ref<AudioSource> audioSource;
    RandomStream random;
    float timer = 0;
};

}  // namespace zorvers
