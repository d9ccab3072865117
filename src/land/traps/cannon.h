#pragma once

#include "land/traps/shooter.h"

namespace zorvers {

/// Lobs balls at a hero in its zone. It only ever fires to the left.
class Cannon : public Shooter {
public:
    /// The barrel, which points along its -x.
    Ref<Object> mainHead;
    Ref<Collider> ZoneCollider;
    float cannonBallSpeed = 10;

    void ActiveZone();
    void InActiveZone();
    void StartShooting();
    void StopShooting();
    void CannonShooting();
    Vec3 CalculateFireData() const;
    void Repair() override;
    std::vector<NamedOperation> Operations() override;

private:
    void OnStart() override { ArmLaterInEditor(ZoneCollider); }
    void OnUpdate() override;
    void OnTrapsActive() override { ActiveZone(); }
    void OnTrapsInactive() override { InActiveZone(); }

    bool followPlayer = false;
};

}  // namespace zorvers
