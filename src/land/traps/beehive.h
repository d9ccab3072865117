#pragma once

#include "land/traps/enemy.h"

namespace zorvers {

class Animator;
class AudioSource;
class Bee;

/// Keeps a swarm, and sends it after a hero who comes near.
class Beehive : public Enemy {
public:
    int BeeCount = 4;
    /// The holes lie within half its scale.
    Ref<Object> MainBeehive;
    Ref<Collider> ZoneCollider;
    std::vector<Ref<Object>> restingSpots;

    void OnEnterArea();
    /// However many bees call it, the hive hurts once in a while only.
    void Sting();
    void ActiveZone();
    void InActiveZone();
    void Repair() override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnTrapsActive() override { ActiveZone(); }
    void OnTrapsInactive() override;

    void Populate();
    Object& CreateHoles(int index);

    std::vector<Ref<Bee>> bees;
    float nextAttack = 0;
    Ref<Animator> myAnimator;
    Ref<AudioSource> myAudioSource;
};

}  // namespace zorvers
