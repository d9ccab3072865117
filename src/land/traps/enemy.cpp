/*
 * Holds what traps share: their item data, the broken state, the start and end of a run, and the
 * way from a touch to lost health. ShowDeathVisual and SavePlayerDeathToReplay read the same force
 * fields, so that a replay can repeat the throw that was seen.
 */
#include "land/traps/enemy.h"

#include "core/data/database.h"
#include "platform/physics/collider.h"
#include "run/player_controller.h"
#include "run/player_health_manager.h"
#include "run/player_manager.h"
#include "run/replay/replay_manager.h"

namespace zorvers {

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

void Enemy::OnCreate() {
    myCollider = Owner().Get<Collider>();
    forceExplosionPosition = Owner().Position();
}

void Enemy::OnEnable() {
    if (Database::PlayerMode == PlayerMode::Edit) return;
    PlayerManager::ActiveTrapEvent.Add(this, [this] { OnTrapsActive(); });
    PlayerManager::InActiveTrapEvent.Add(this, [this] { OnTrapsInactive(); });
}

// Undoes OnEnable, since the handlers hold this and must not outlive it.
void Enemy::OnDisable() {
    PlayerManager::ActiveTrapEvent.Remove(this);
    PlayerManager::InActiveTrapEvent.Remove(this);
}

void Enemy::ArmLaterInEditor(Ref<Collider> zone) {
    constexpr float kDelay = 3.5f;
    zone->SetEnabled(false);
    // The broken state is read now and not after the delay, so a trap that starts out broken gets
    // no zone here.
    if (!broken && Database::PlayerMode == PlayerMode::Edit)
        CallLater("ActiveZone", kDelay, [zone] { zone->SetEnabled(true); });
}

void Enemy::HitPlayer() {
    const PlayerSituation phase = PlayerManager::CurrentSituation;
    // Only a hero who is alive or waiting can be hurt, so further touches after death cost
    // nothing.
    if (broken || (phase != PlayerSituation::Alive && phase != PlayerSituation::Waiting)) return;
    PlayerHealthManager::instance->ChangeHealth(*this);
}

// Fire hides the hero, AddForce throws the ragdoll, and None shows nothing.
void Enemy::ShowDeathVisual() {
    if (playerDeathType == PlayerDeathType::Fire)
        PlayerController::instance->Owner().SetActive(false);
    else if (playerDeathType == PlayerDeathType::AddForce)
        PlayerManager::instance->RagdollReaction(ForceAmount, ForceOrigin(), ForceRadius, false);
}

void Enemy::SavePlayerDeathToReplay() {
    // Without an attack type the replay gets just the item; otherwise it gets the kind of death
    // and the throw.
    if (attack_type == ItemAttackType::None)
        ReplayManager::instance->SavePlayerDeath(itemID);
    else
        ReplayManager::instance->SavePlayerDeath(static_cast<int>(playerDeathType), ForceAmount, ForceRadius,
                                                 ForceOrigin());
}

void Enemy::GetForcePropertyOnBullet(float amount, Vec3 position, float radius) {
    ForceAmount = amount;
    forceExplosionPosition = position;
    ForceRadius = radius;
    // From now on ForceOrigin answers with the point of impact instead of the trap's own position.
    BulletBehavoiur = true;
}

}  // namespace zorvers
