#pragma once

#include "land/traps/shooter.h"

namespace zorvers {

/// A shooter that aims at nobody and fires on the beat of its looping clip.
class RhythmicShooter : public Shooter {
public:
    virtual void StartAnimation();
    void StopAnimation();
    void Repair() override;

private:
    void OnStart() override;
    void OnTrapsActive() override { StartAnimation(); }
    void OnTrapsInactive() override { StopAnimation(); }
};

}  // namespace zorvers
