#pragma once

#include "land/traps/damagable_area.h"

namespace zorvers {

class AudioSource;
class ParticleSystem;

/// A patch of fire that burns for good.
class Fiery : public DamagableArea {
public:
    Ref<ParticleSystem> MyParticle;
    Ref<AudioSource> MyAudioSource;

    void Active();
    void Repair() override;

private:
    void OnStart() override;
};

}  // namespace zorvers
