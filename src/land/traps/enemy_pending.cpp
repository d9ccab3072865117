#include "land/traps/enemy.h"

namespace zorvers {

// These do nothing yet: they stand in until the class is built, so that its callers link.
void Enemy::HitPlayer() {}
void Enemy::ShowDeathVisual() {}
void Enemy::SavePlayerDeathToReplay() {}

void Enemy::Repair() { broken = false; }

void Enemy::Init(int id, int damage, ItemRarity rarity, ItemAttackType attackType, ItemType placement, int landItemID,
                 bool isBroken) {
    itemID = id;
    attackDamage = damage;
    Rarity = rarity;
    attack_type = attackType;
    PlacementType = placement;
    userItemID = landItemID;
    broken = isBroken;
}

}  // namespace zorvers
