/*
 * Turns a gain into icons that fly to a counter, and adds it to the player's data once they have
 * had time to land. StartCurrencyParticle starts one Fly routine per gain, which spaces out the
 * launches, waits and then calls Apply. Until then the amount stands in `pending`, where
 * overlapping flights of one kind add up. Nothing happens before OnCreate has set `instance`.
 */
#include "castle/visual_collect_resource.h"

#include "castle/collect_particle.h"
#include "castle/overlay_buttons.h"
#include "castle/ui_manager.h"
#include "castle/witch.h"
#include "castle/zorv_center.h"
#include "core/data/database.h"
#include "core/data/user_data.h"
#include "core/services/audio_manager.h"
#include "platform/base/math.h"
#include "run/collectable_particle.h"
#include "run/elixir_to_health.h"

namespace zorvers {

namespace {

// With the default timings a gain of 500 sends ten icons 0.1 s apart and is added after 10 * 0.1 +
// 1 = 2 s; a gain of 3 sends three and takes 1.3 s.
constexpr int kMostIcons = 10;

Sprite IconOf(PlayerData kind) {
    switch (kind) {
        case PlayerData::Gold:
        case PlayerData::XP:
        case PlayerData::Cup:
        case PlayerData::Elixir: return Database::GetIcon(NameOf(kind));
        case PlayerData::Key: return Database::GetIcon("Kelid");
        case PlayerData::Health: return Database::GetIcon("Elixir");
        default: return Database::GetIcon("Gem");
    }
}

// Outside Edit mode a running ZorvCenter comes before Witch, and either comes before the HUD,
// which an open Witch asks away.
Ref<Object> XpCounter() {
    if (Database::PlayerMode != PlayerMode::Edit) {
        if (ZorvCenter::Instance && ZorvCenter::Instance->IsRunning()) return ZorvCenter::Instance->Xp;
        if (Witch::instance) return Witch::instance->Xp;
    }
    return UIManager::instance->XP;
}

Ref<Object> CounterOf(PlayerData kind) {
    const UIManager& hud = *UIManager::instance;
    switch (kind) {
        case PlayerData::Gold: return hud.Gold;
        case PlayerData::XP: return XpCounter();
        case PlayerData::Cup: return hud.Cup;
        case PlayerData::Piggy: return OverlayButtons::PiggyIcon();
        case PlayerData::Key: return hud.Key;
        case PlayerData::Elixir: return hud.Elixir;
        case PlayerData::Health:
            return ElixirToHealth::Instance ? ElixirToHealth::Instance->HealthIconTransform : Ref<Object>{};
        default: return hud.Gem;
    }
}

void Apply(PlayerData kind, int amount) {
    switch (kind) {
        case PlayerData::Gold: return UserData::Gold.ChangeDelta(amount);
        case PlayerData::Elixir: return UserData::Elixir.ChangeDelta(amount);
        case PlayerData::XP: return UserData::instance->GainExp(amount, true);
        // Summed as a double, because an int addition could overflow before SaturatedInt gets the
        // result.
        case PlayerData::Key: return UserData::SetKey(SaturatedInt(static_cast<double>(UserData::Key()) + amount));
        case PlayerData::Cup: UserData::Cups.ChangeDelta(amount); return UIManager::instance->ChangeCupProgress();
        // The exchange panel applies health itself, and the piggy bank's count comes with the castle's data.
        case PlayerData::Health:
        case PlayerData::Piggy: return;
        default: return UserData::Gem.ChangeDelta(amount);
    }
}

}  // namespace

void VisualCollectResource::OnCreate() {
    instance = this;
    Owner().KeepAcrossScenes();
}

void VisualCollectResource::StartCurrencyParticle(PlayerData kind, int amount, Vec3 start, Ref<Object> effectParent,
                                                  bool) {
    if (!instance) return;
    AudioManager::PlaySoundSingle("Collect");
    instance->StartRoutine(instance->Fly(kind, amount, start));
    if (effectParent) CollectParticle::Spawn(effectParent->Position(), "Collect", effectParent);
}

void VisualCollectResource::DropPendingGains() {
    if (!instance) return;
    instance->StopAllRoutines();
    // A stopped Fly can no longer take its amount back out, so the map is emptied here; the
    // dropped gains never reach Apply.
    instance->pending.clear();
}

Routine VisualCollectResource::Fly(PlayerData kind, int amount, Vec3 start) {
    pending[kind] += amount;
    const Ref<Object> counter = CounterOf(kind);
    for (int icon = 0; icon < std::min(amount, kMostIcons); ++icon) {
        // Health has no counter while ElixirToHealth has no instance: no icon flies then, but the
        // waits stay the same.
        if (counter)
            CollectableParticle::Launch(*CanvasCollectableParticlesRoot, start, *counter, IconOf(kind), particleLife);
        co_await Seconds(particleInterval);
    }
    co_await Seconds(particleLife);
    // Taken out before Apply, so that code reading the data and Pending together during Apply does
    // not count the gain twice.
    pending[kind] -= amount;
    Apply(kind, amount);
}

}  // namespace zorvers
