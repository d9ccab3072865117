#pragma once

#include "land/traps/rhythmic_shooter.h"

namespace zorvers {

/// An arm that throws burning rocks to the left.
class Catapult : public RhythmicShooter {
public:
    /// The arm's cup.
    Ref<Object> bulletPosition;
    Vec3 direction = Normalized(Vec3{-1, 1, 0});

    void StartAnimation() override;
    /// Takes a rock, unless one is waiting to be thrown.
    void Preparing();
    /// Lays the rock in the cup.
    void SetParent();
    void CatapultShooting();
    std::vector<NamedOperation> Operations() override;

private:
    Ref<Bullet> cloneBullet;
};

}  // namespace zorvers
