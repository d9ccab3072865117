#pragma once

#include "land/traps/enemy.h"
#include "land/traps/trap_effect.h"

namespace zorvers {

class MeshRenderer;

/// A trap that vanishes in its own blast and is back a moment later.
class Explosive : public Enemy {
public:
    TrapEffect BombReturnParticle, ExplosionParticle;

protected:
    void OnCreate() override;
    void Explode();
    virtual void OnReturned() = 0;

private:
    Routine Return();
    void SetPresent(bool present);

    std::vector<Ref<MeshRenderer>> bombRender;
};

}  // namespace zorvers
