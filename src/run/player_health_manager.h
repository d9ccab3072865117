#pragma once

#include "core/data/convertor.h"
#include "core/data/enums.h"
#include "platform/scene/object.h"
#include "run/player_death.h"

namespace zorvers {

class Enemy;
class HealthBar;
class ParticleSystem;
enum class PlayerDeathType;

/// The running hero's health: every hit, what shows it, and the death that it may end in.
class PlayerHealthManager : public Component {
public:
    /// The ids of damage that comes from no trap.
    static constexpr int DEAD_ZONE_ITEM_ID = -1, NO_TIME_ITEM_ID = -2, SURRENDER_ITEM_ID = -3;

    static inline Ref<PlayerHealthManager> instance;

    Ref<ParticleSystem> DamagedParticle, PlayerRespawnParticle;
    float DialogFailDelay = 3;
    /// Its target is the health left.
    Convertor Health;
    /// At the start of the run.
    int currentHealth = 0;
    int maxHealth = 0;

    static bool Vibrate();

    void SetPlayerHealth();
    void ChangeHealth(Enemy& damager);
    void ImpactDeadZone();
    void TimeDamage();
    void OnSurrender();
    void ValidationFail();
    void ParticleEffect(PlayerDeathType type);

    void SetReplayHealth(int maximum, int health);
    void ReplayChangeHealth(int damagerId, int amount);
    void ChangeHealthToZero() { Health.ChangeTo(0); }
    void ReplayPlayerDeathNonEnemy();
    void ReplayPlayerDeathState(const PlayerDeath& death);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void BindHealth(int maximum, int health);
    void HitByNoTrap(int id, int damage);
    void ReportHit(const Enemy& damager) const;
    void PlayerDamaged(int itemId, int amount, ItemRarity rarity, bool intoView = false);
    void Die(Enemy& damager);

    Ref<HealthBar> bar;
    /// The hero, or the puppet of a replay.
    Ref<Object> playerPosition;
    int timeDamage = 0;
    /// While it is set, hits are ignored: the window of invincibility after one.
    bool damaged = false;
    bool vibrate = false;
};

}  // namespace zorvers
