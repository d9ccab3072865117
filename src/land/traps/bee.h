#pragma once

#include "platform/scene/object.h"

namespace zorvers {

class Beehive;

/// Wanders between its hole and a resting spot until its hive sends it after the hero.
class Bee : public Component {
public:
    float NormalSpeed = 2.5f, NormalRotationSpeed = 5, AttackingSpeed = 5, AttackingRotationSpeed = 10;
    float ChaseRange = 5, DamageRange = 1;
    float attackInterval = 1.5f;

    void Init(Object& hole, Beehive& hive, Object& spot);
    /// Attacks that bone of the hero.
    void ChangeState(Object& bone);
    void ChangeTargetWhenPlayerDie();

private:
    void OnUpdate() override;
    void Chase();
    void SetAttacking(bool attacking);
    void StartWandering();
    void ShitKhoron();
    float DistanceTo(const Object& object) const { return glm::distance(Owner().Position(), object.Position()); }

    /// Chasing, or on its way home from a chase.
    bool moving = false;
    bool attack = false;
    /// The wander is on its leg to the resting spot.
    bool shitKhoron = false;
    Ref<Object> beehiveHole, restingSpot, player, target;
    Ref<Beehive> beehive;
    float nextAttack = 0;
};

}  // namespace zorvers
