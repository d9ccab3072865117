#pragma once

#include "land/traps/shooter.h"

namespace zorvers {

class Animator;

/// A turret that follows a hero in its zone and fires as long as the hero stays.
class SmartZoobin : public Shooter {
public:
    /// Its barrel points along its -x.
    Ref<Object> mainHead;
    float TurnSpeed = 10;
    Ref<Collider> ZoneCollider;
    Ref<Animator> ZoobinAnimator;

    void ActiveZone();
    void StartShooting();
    void StopShooting();
    void Repair() override;
    std::vector<NamedOperation> Operations() override;

private:
    void OnStart() override { ArmLaterInEditor(ZoneCollider); }
    void OnUpdate() override;
    void OnTrapsActive() override { ActiveZone(); }
    void OnTrapsInactive() override { StopShooting(); }

    bool followPlayer = false;
};

}  // namespace zorvers
