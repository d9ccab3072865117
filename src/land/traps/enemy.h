#pragma once

#include "core/data/enums.h"
#include "platform/scene/object.h"

namespace zorvers {

enum class PlayerDeathType { None = -1, AddForce = 0, Fire = 2 };

/// Whatever hurts the hero. Falls and the countdown use one that stands on no object.
class Enemy : public Component {
public:
    PlayerDeathType playerDeathType = PlayerDeathType::AddForce;
    int attackDamage = 10;
    /// What throws the ragdoll.
    float ForceAmount = 5000, ForceRadius = 5;
    int itemID = 0, userItemID = 0;
    ItemRarity Rarity = ItemRarity::none;
    ItemAttackType attack_type = ItemAttackType::None;
    ItemType PlacementType = ItemType::None;
    bool broken = false;
    /// A projectile has hit the hero, so the throw starts where it did.
    bool BulletBehavoiur = false;
    Vec3 forceExplosionPosition{0};

    void Init(int id, int damage, ItemRarity rarity, ItemAttackType attackType, ItemType placement, int landItemID,
              bool isBroken);
    virtual void Repair() { broken = false; }
    virtual void HitPlayer();
    void ShowDeathVisual();
    void SavePlayerDeathToReplay();
    void GetForcePropertyOnBullet(float amount, Vec3 position, float radius);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    /// A run starts and ends. Neither is heard in the editor, where traps work all the time.
    virtual void OnTrapsActive() {}
    virtual void OnTrapsInactive() {}
    /// The editor has no run to arm a zone, so there it comes on once the hero has made its entrance.
    void ArmLaterInEditor(Ref<Collider> zone);

    Ref<Collider> myCollider;

private:
    Vec3 ForceOrigin() const { return BulletBehavoiur ? forceExplosionPosition : Owner().Position(); }
};

}  // namespace zorvers
