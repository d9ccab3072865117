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
    int itemID = 0, userItemID = 0;
    ItemRarity Rarity = ItemRarity::none;
    ItemAttackType attack_type = ItemAttackType::None;
    ItemType PlacementType = ItemType::None;
    bool broken = false;

    void Init(int id, int damage, ItemRarity rarity, ItemAttackType attackType, ItemType placement, int landItemID,
              bool isBroken);
    virtual void Repair();
    virtual void HitPlayer();
    void ShowDeathVisual();
    void SavePlayerDeathToReplay();
};

}  // namespace zorvers
