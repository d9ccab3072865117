#pragma once

#include "land/traps/rhythmic_shooter.h"

namespace zorvers {

/// A club that drives balls to the left.
class Golf : public RhythmicShooter {
public:
    Vec3 direction = Normalized(Vec3{-1, 0.5f, 0});

    void StartAnimation() override;
    void GolfShooting() { TakeBullet().Init(*this, direction * bulletSpeed); }
    std::vector<NamedOperation> Operations() override;
};

}  // namespace zorvers
