#pragma once

#include "core/layers.h"
#include "land/traps/explosive.h"

namespace zorvers {

class ClipPlayer;

/// Is lit by a touch, and blows up when its fuse has burnt down.
class Bomb : public Explosive {
public:
    float timeLeft = 2.5f;
    float DamageRadius = 5;
    Ref<ClipPlayer> myAnimation;
    /// What shields the hero from the blast.
    LayerMask layerMask = kSolidLayers;

    void BombActive();
    /// How many of the two sight lines to the collider's left corners are clear.
    int Blocked(const Collider& collider) const;

private:
    Routine BurnFuse();
    void OnReturned() override;

    bool bombActive = false;
};

}  // namespace zorvers
