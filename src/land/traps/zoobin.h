#pragma once

#include "land/traps/shooter.h"

namespace zorvers {

/// A crossbow that fires on a timer and turns to the hero's side. It holds its fire while turned away from its rest.
class Zoobin : public Shooter {
public:
    float StartTime = 2, RepeatTime = 2;
    Ref<Object> headRotator;
    float RotationSpeed = 5;

    void StartInvoke();
    void StopInvoke();
    void Shooting();
    void Repair() override;

private:
    static constexpr float lookRotationY = 0.7f;

    void OnStart() override;
    void OnUpdate() override;
    void OnTrapsActive() override { StartInvoke(); }
    void OnTrapsInactive() override { StopInvoke(); }
    float HeadTurn() const { return std::abs(headRotator->LocalRotation().y); }

    bool rotatingHead = true;
    Quat _lookRotation;
};

}  // namespace zorvers
