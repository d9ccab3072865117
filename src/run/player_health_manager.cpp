/*
 * Turns hits on the hero into lost health, visible feedback and, at zero, the end of the run. Live
 * damage enters through ChangeHealth, which shows the hit, lowers Health and hands a fatal blow to
 * Die; falls and the expired clock reach it as an Enemy built for the moment. Replays bypass that
 * path: recorded amounts go straight to Health and to the same feedback in PlayerDamaged, and the
 * recorded death arrives by a call of its own.
 */
#include "run/player_health_manager.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

#include "castle/collect_ui.h"
#include "core/data/database.h"
#include "core/data/number_format.h"
#include "core/data/user_data.h"
#include "core/services/analytics.h"
#include "core/services/audio_manager.h"
#include "core/services/dialog_manager.h"
#include "core/ui/localize_text.h"
#include "land/editor/ui_manager_defense.h"
#include "land/traps/enemy.h"
#include "net/service.h"
#include "platform/particles/particle_system.h"
#include "platform/render/camera.h"
#include "platform/services/device.h"
#include "platform/storage/preferences.h"
#include "run/attack.h"
#include "run/health_bar.h"
#include "run/player_controller.h"
#include "run/player_manager.h"
#include "run/replay/replay_manager.h"
#include "run/replay/replay_player_controller.h"
#include "run/timer_system.h"
#include "run/tutorial_run.h"
#include "run/ui_in_game.h"

namespace zorvers {
namespace {

constexpr int kLastSingleLandId = 100;

bool IsMode(PlayerMode mode) { return Database::PlayerMode == mode; }

/// The point nearest to `point` that the camera shows with a margin, at the same depth.
Vec3 InView(Vec3 point) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return point;
    // The viewport runs from 0 to 1 on both axes, so a point at x = 1.3 is pulled to 0.9 while y =
    // 0.5 stays. With z at or below 0 the point is not in front of the camera, and it is given
    // back unchanged.
    Vec3 seen = camera->WorldToViewport(point);
    if (seen.z <= 0) return point;
    seen.x = std::clamp(seen.x, 0.1f, 0.9f);
    seen.y = std::clamp(seen.y, 0.15f, 0.85f);
    return camera->ViewportToWorld(seen);
}

/// Rises from over the runner; with `intoView`, from the edge of the view nearest to him when he is out of it.
void ShowDamageLabel(Object& runner, int amount, Color color, bool intoView) {
    if (!UIInGame::instance) return;
    CollectUI& label =
        *UIInGame::instance->AddInGameUI("Prefabs/UI/DamageLabel", runner, {0, 1.5f, 0})->Get<CollectUI>();
    label.ProductedAmount->color = color;
    label.ProductedAmount->SetText(GroupedNumber(amount));
    const Vec3 start = runner.Position() + kUp;
    label.Init((intoView ? InView(start) : start) - kUp, kUp);
}

void GreySurrenderButton() {
    if (UIManagerDefense::instance) UIManagerDefense::instance->DeactiveSurrenderButton();
}

}  // namespace

void PlayerHealthManager::OnCreate() {
    instance = this;
    bar = HealthBar::Find(IsMode(PlayerMode::Replay));
    if (IsMode(PlayerMode::Replay)) {
        // The recorded attacker's health from the first frame, not the viewer's own until the hero enters.
        const AttackRecord* record = ReplayManager::instance ? &ReplayManager::instance->record : nullptr;
        BindHealth(record ? record->attackerMaxHealth : 0, record ? record->attackerCurrentHealth : 0);
    } else {
        SetPlayerHealth();
    }
    timeDamage = Database::GetLeagueTimeDamage(UserData::GetPlayerCups());
    vibrate = Vibrate();
}

void PlayerHealthManager::OnStart() {
    if (IsMode(PlayerMode::Replay)) {
        playerPosition = ReplayPlayerController::instance->Owner();
        DamagedParticle = DamagedParticle->Owner().Clone(playerPosition).Get<ParticleSystem>();
    } else {
        playerPosition = Owner().GetInChildren<PlayerController>()->Owner();
    }
}

void PlayerHealthManager::OnUpdate() {
    Health.Update();
    if (bar) bar->Trail(static_cast<int>(Health.Target()));
}

bool PlayerHealthManager::Vibrate() { return Preferences::GetInt("vibrate", 1) == 1; }

// Later rules override earlier ones: the health carried in Attack, then the validation share, then
// full health in a tutorial run. With a maximum of 1000 and a factor of 0.8, a validation run
// starts at 800.
void PlayerHealthManager::SetPlayerHealth() {
    maxHealth = Database::GetPlayerHealth(UserData::GetPlayerLevel());
    currentHealth = Attack::PlayerCurrentHealth;
    if (IsMode(PlayerMode::Validation))
        currentHealth = RoundToInt(maxHealth * Database::GetValidationFactor(UserData::GetPlayerCups()));
    if (IsTutorialRun()) currentHealth = maxHealth;
    BindHealth(maxHealth, currentHealth);
}

// Replaces the whole Convertor, so the text and the slider have to be linked to the new one before
// UpdateUI. Without a bar the number is still kept.
void PlayerHealthManager::BindHealth(int maximum, int health) {
    Health = Convertor{IncType::VALUE, 0, static_cast<double>(maximum), static_cast<double>(health)};
    if (!bar) return;
    Health.AddUIText(bar->text);
    Health.AddUISlider(bar->slider);
    Health.UpdateUI();
    bar->Reset(maximum, health);
}

// In a replay the recorded hits alone count, so contact with a trap does nothing here. During the
// invincibility window it does nothing either, not even a label or a report.
void PlayerHealthManager::ChangeHealth(Enemy& damager) {
    if (IsMode(PlayerMode::Replay) || damaged) return;
    if (IsMode(PlayerMode::Attack)) ReportHit(damager);
    // Falls and time have ids below 0 and open no window. Validation opens none either, so there a
    // second contact costs health at once.
    if (!IsMode(PlayerMode::Validation) && damager.itemID > 0) {
        damaged = true;
        // A window that a fall closed early must not cut this one short.
        CancelCalls("EndInvincibility");
        CallLater("EndInvincibility", PlayerController::GetInvincibilityDuraion(), [this] { damaged = false; });
    }
    if (vibrate) Device::Vibrate();
    const bool fell = damager.itemID == DEAD_ZONE_ITEM_ID;
    // Worked out before anything changes, since the respawn depends on it: 30 left and 30 damage
    // gives 0 and kills, while 29 damage leaves 1. In Edit nothing kills, so a fall there ends in
    // a respawn.
    const bool kills = !IsMode(PlayerMode::Edit) && Health.Target() - damager.attackDamage <= 0;
    // A hero who fell and lives is put back first, so that the number rises where the camera finds him again; the
    // fall that kills him leaves him out of view, and the number rises at the foot of the view above him.
    if (fell && !kills) PlayerController::instance->PlayerRespawn();
    // Has to come before Die, which sets the situation to Dead and would make PlayerDamaged return
    // without showing the last hit.
    PlayerDamaged(damager.itemID, -damager.attackDamage, damager.Rarity, fell && kills);

    if (!IsMode(PlayerMode::Edit)) {
        Health.ChangeDelta(-damager.attackDamage);
        if (Health.Target() <= 0) return Die(damager);
        DialogManager::Instance->HitEffect();
    }
}

// Called in Attack mode alone, as it needs a selected land. The server hears of trap hits on lands
// with an id above 100, so 101 is reported and 100 is not; the replay gets the hit in either case.
void PlayerHealthManager::ReportHit(const Enemy& damager) const {
    const attackData& attacked = *Attack::instance->SelectedLandToAttack;
    if (damager.Rarity == ItemRarity::none) {
        if (damager.itemID == DEAD_ZONE_ITEM_ID) Analytics::DesingEvent("Trap:Hit:DeadZone");
        if (damager.itemID == NO_TIME_ITEM_ID) Analytics::DesingEvent("Trap:Hit:NoTime");
    } else if (attacked.Land.id > kLastSingleLandId) {
        Analytics::DesingEvent(fmt::format("Trap:Hit:{}:{}", NameOf(damager.Rarity), damager.itemID));
        Service::Instance->ItemHited(damager.userItemID, damager.itemID, attacked.User.id);
    }
    ReplayManager::instance->SaveDamager(damager.itemID, damager.attackDamage);
}

// Ends the run first, then deals with the hero's body to suit the cause. The death goes into the
// replay before SaveDeathOnServer, because that call sends the attack data held by ReplayManager.
void PlayerHealthManager::Die(Enemy& damager) {
    PlayerManager& run = *PlayerManager::instance;
    if (IsMode(PlayerMode::Validation)) {
        ValidationFail();
    } else {
        if (IsMode(PlayerMode::Attack)) {
            Analytics::DesingEvent(fmt::format("Trap:Kill:{}", damager.itemID));
            damager.SavePlayerDeathToReplay();
            run.SaveDeathOnServer(damager.itemID);
        } else {
            Analytics::DesingEvent("Attack:SingleLevel:Fail");
        }
        run.AttackPlayerDie(DialogFailDelay);
        DialogManager::Instance->DeathEffect();
    }

    // A trap with an attack type brings its own death visual, running out of time drops the hero
    // as a ragdoll, and a fall hides him. He is hidden and not destroyed because
    // PlayerRetryAfterActions switches the same object on again.
    if (damager.attack_type != ItemAttackType::None) {
        damager.ShowDeathVisual();
        ParticleEffect(damager.playerDeathType);
    } else if (damager.itemID == NO_TIME_ITEM_ID) {
        TimerSystem::StopTimer();
        run.TimeIsOverRagdollRaction(false);
    } else if (damager.itemID == DEAD_ZONE_ITEM_ID) {
        playerPosition->SetActive(false);
    }
    GreySurrenderButton();
}

void PlayerHealthManager::ImpactDeadZone() {
    // Set before the hit, because Die passes the delay on while HitByNoTrap is still running.
    DialogFailDelay = 1;
    // A fall ends a validation run, and the number that rises over the hero is what he had left.
    const double left = std::max(std::ceil(Health.Target()), 1.0);
    // In validation 12.3 left becomes 13 and 0 becomes 1, enough to end the run. Elsewhere the
    // cost follows the maximum, not what is left: 500 at a multiplier of 0.25 loses 125.
    HitByNoTrap(DEAD_ZONE_ITEM_ID, IsMode(PlayerMode::Validation) ? static_cast<int>(left)
                                                                  : RoundToInt(Attack::DeadzoneDamageMultiplier *
                                                                               static_cast<float>(Health.Max())));
}

void PlayerHealthManager::TimeDamage() { HitByNoTrap(NO_TIME_ITEM_ID, timeDamage); }

// Clears the window first, so a fall or the end of the time counts even right after a trap hit.
// The Enemy lives only for this call, so nothing that ChangeHealth calls may keep a reference to
// it.
void PlayerHealthManager::HitByNoTrap(int id, int damage) {
    damaged = false;
    Enemy damager;
    damager.Init(id, damage, ItemRarity::none, ItemAttackType::None, ItemType::None, -1, false);
    ChangeHealth(damager);
}

// Shows the hit but leaves Health to the callers. The amount comes in negative and is displayed
// that way; once the hero is Dead, nothing more is shown.
void PlayerHealthManager::PlayerDamaged(int itemId, int amount, ItemRarity rarity, bool intoView) {
    if (PlayerManager::CurrentSituation == PlayerSituation::Dead) return;
    const Color color = rarity == ItemRarity::none ? kWhite : Database::GetRarityColor(rarity);
    ShowDamageLabel(*playerPosition, amount, color, intoView);

    if (!IsMode(PlayerMode::Replay)) PlayerController::instance->OnTakeDamage(false, itemId != NO_TIME_ITEM_ID);
    DamagedParticle->startColor = color;
    DamagedParticle->Play();
    AudioManager::PlaySoundSingle("Hurt");
    if (bar) bar->ShowHit();
}

// Ends the run without a hit, so Health and the label stay out of it. In modes other than
// validation and the two attacks it does no more than grey the button.
void PlayerHealthManager::OnSurrender() {
    // The question may have stood open through a death or an arrival.
    if (PlayerManager::CurrentSituation != PlayerSituation::Alive) return;
    PlayerManager& run = *PlayerManager::instance;
    if (IsMode(PlayerMode::Validation)) {
        run.SurrenderRagdollReaction(false);
        ValidationFail();
    } else if (IsMode(PlayerMode::Attack) || IsMode(PlayerMode::SinglePlayAttack)) {
        if (IsMode(PlayerMode::Attack)) {
            Analytics::DesingEvent(fmt::format("Trap:Kill:{}", SURRENDER_ITEM_ID), static_cast<float>(currentHealth));
            ReplayManager::instance->SavePlayerDeath(SURRENDER_ITEM_ID);
            run.SaveDeathOnServer(SURRENDER_ITEM_ID);
        } else {
            Analytics::DesingEvent("Attack:SingleLevel:Fail");
        }
        run.AttackPlayerDie(DialogFailDelay);
        run.SurrenderRagdollReaction(false);
        DialogManager::Instance->DeathEffect();
    }
    GreySurrenderButton();
}

void PlayerHealthManager::ValidationFail() {
    Analytics::DesingEvent("Defense:Validation:Fail");
    PlayerManager::instance->ValidationPlayerDie(DialogFailDelay);
    DialogManager::Instance->HitEffect();
    ReplayManager::instance->Stop();
}

void PlayerHealthManager::ParticleEffect(PlayerDeathType type) {
    if (type == PlayerDeathType::Fire) SpawnParticles("FieryEnemyDie", playerPosition->Position());
    if (type == PlayerDeathType::AddForce) SpawnParticles("BladeEnemyDie", playerPosition->Position());
}

// Adjusts the existing Convertor instead of replacing it, so the links made by BindHealth need not
// be made again.
void PlayerHealthManager::SetReplayHealth(int maximum, int health) {
    Health.MaxSet(maximum);
    Health.ChangeTo(health);
    if (bar) bar->Reset(maximum, health);
}

// Takes a positive amount. Reaching zero here does not end the run, since the replay announces the
// death separately. An id that FindItem does not know is drawn in white.
void PlayerHealthManager::ReplayChangeHealth(int damagerId, int amount) {
    const itemsClass* trap = Database::FindItem(damagerId);
    Health.ChangeDelta(-amount);
    PlayerDamaged(damagerId, -amount, trap ? trap->rarity_type : ItemRarity::none);
    DialogManager::Instance->HitEffect();
}

void PlayerHealthManager::ReplayPlayerDeathNonEnemy() {
    playerPosition->Destroy();
    DialogFailDelay = 0.5f;
}

void PlayerHealthManager::ReplayPlayerDeathState(const PlayerDeath& death) {
    const auto type = static_cast<PlayerDeathType>(death.PlayerDeathTypeIndex);
    // The particles read the puppet's position, so they are spawned before either branch removes
    // it: fire destroys it here, a push does so inside RagdollReaction.
    ParticleEffect(type);
    if (type == PlayerDeathType::Fire) playerPosition->Destroy();
    if (type == PlayerDeathType::AddForce) {
        PlayerManager::instance->RagdollReaction(death.PlayerDeathForceAmount, death.PlayerDeathForcePosition,
                                                 death.PlayerDeathForceRadius, true);
    }
}

}  // namespace zorvers
