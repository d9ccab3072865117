/*
 * Blows fire in bursts by resizing the box of a child area, which does the hurting. FlameStart
 * stretches it down to the first obstacle and FlameStop flattens it; both are offered by name
 * through Operations.
 */
#include "land/traps/flame_thrower.h"

#include "platform/animation/clip_player.h"
#include "platform/audio/audio_source.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/physics.h"

namespace zorvers {

void FlameThrower::OnCreate() {
    audioSource = Owner().Get<AudioSource>();
    myAnimation = Owner().Get<ClipPlayer>();
    damagableArea = DangerArea->Get<DamagableArea>();
    DangerAreaCollider = DangerArea->Get<BoxCollider>();
    // Measured before OnStart flattens the box, as later sizes and the scale of the jet derive
    // from it.
    defaultColliderSize = DangerAreaCollider->Size();
    defaultColliderCenter = DangerAreaCollider->Center();
}

void FlameThrower::OnStart() {
    // The child deals the hits, so it needs the item data and a broken state of its own.
    damagableArea->Init(itemID, attackDamage, Rarity, attack_type, PlacementType, userItemID, broken);
    FlameStop();
    if (!broken) myAnimation->Play();
}

void FlameThrower::FlameStart() {
    constexpr float kReach = 4;
    // With the floor 2.5 below, the box gets height 2.5 and centre -1.25, and so spans 0 to -2.5.
    if (const auto hit = Physics::Raycast({DangerArea->Position(), -kUp}, kReach, RayLayerMask))
        Resize(hit->distance, -hit->distance / 2);
    else
        Resize(defaultColliderSize.y, defaultColliderCenter.y);
    // The jet that is seen ends where the one that hurts does.
    MyParticle->Owner().SetLocalScale(DangerAreaCollider->Size().y / defaultColliderSize.y);
    MyParticle->Play();
    audioSource->Play();
}

// Shrunk and not switched off, because only that tells a hero inside that it has left.
void FlameThrower::FlameStop() { Resize(0, 1); }

void FlameThrower::Resize(float height, float centerY) {
    DangerAreaCollider->SetSize({defaultColliderSize.x, height, defaultColliderSize.z});
    DangerAreaCollider->SetCenter({defaultColliderCenter.x, centerY, defaultColliderCenter.z});
}

void FlameThrower::Repair() {
    DamagableArea::Repair();
    // Both components keep their own broken flag, and the child would stay harmless without this.
    damagableArea->Repair();
    myAnimation->Play();
}

std::vector<NamedOperation> FlameThrower::Operations() {
    return {{"FlameStart", [this](auto&) { FlameStart(); }}, {"FlameStop", [this](auto&) { FlameStop(); }}};
}

}  // namespace zorvers
