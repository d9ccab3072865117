#pragma once

#include "land/traps/damagable_area.h"

namespace zorvers {

class ParticleSystem;

/// A cloud that hangs there for good.
class Poison : public DamagableArea {
public:
    Ref<ParticleSystem> MyParticle;

    void Active();
    void Repair() override;

private:
    void OnStart() override;
};

}  // namespace zorvers
