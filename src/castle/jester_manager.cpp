/*
 * Puts up a bar for each daily quest it knows and shows new gains flying into it from the jester.
 * `InitDaily` builds the bars and keeps them by action id, and `OnChestOpenRecieved` later finds
 * them by that id. The gain is added to a bar only after its icons have flown.
 */
#include "castle/jester_manager.h"

#include "castle/collect_particle.h"
#include "castle/overlay_buttons.h"
#include "castle/quest_progress.h"
#include "core/data/database.h"
#include "core/services/audio_manager.h"
#include "core/services/local_notification_manager.h"
#include "platform/animation/animator.h"
#include "platform/render/camera.h"
#include "platform/scene/templates.h"
#include "platform/ui/image.h"
#include "run/collectable_particle.h"

namespace zorvers {

void JesterManager::Bow() {
    if (instance) instance->Owner().GetInChildren<Animator>()->SetTrigger("Bow");
}

void JesterManager::InitDaily(const std::vector<dailyActionsClass>& actions) {
    // The map is emptied before the old bars are destroyed, so calling this again replaces the
    // bars instead of adding to them.
    for (const auto& [id, item] : std::exchange(dailyActions, {})) {
        if (item) item->Owner().Destroy();
    }
    for (const dailyActionsClass& action : actions) {
        const bool known = action.action_id == kStarsQuest || action.action_id == kDeadBodiesQuest;
        // Unknown quests and those that start later than the server's clock get no bar.
        if (!known || action.created > Database::instance->ServerClock) continue;
        // Counts the bars made so far, not the actions, so a skipped action leaves no gap: the
        // first bar is at -300, the second at -380.
        const auto slot = static_cast<float>(dailyActions.size());
        const Ref<DailyChestItem> item =
            Instantiate("Prefabs/UI/DailyChestItem", OverlayButtons::Instance->Owner())->Get<DailyChestItem>();
        dailyActions[action.action_id] = item;
        if (const int gained = item->Init(action, {50, -300 - 80 * slot}, 2 + 0.25f * slot); gained > 0)
            item->StartRoutine(VisualParticles(item, gained));
    }
}

Routine JesterManager::VisualParticles(Ref<DailyChestItem> item, int amount) {
    constexpr int kMostIcons = 10;
    co_await Seconds(3);
    const Vec3 hands = Owner().Position() + particleOffset;
    const Vec3 start = Camera::Main()->WorldToScreen(hands);
    AudioManager::PlaySoundSingle("Collect");
    Bow();
    CollectParticle::Spawn(hands);
    // At most ten icons fly, whatever the gain: for 25, ten are launched, but `Gain` still
    // receives 25.
    for (int icon = 0; icon < std::min(amount, kMostIcons); ++icon) {
        CollectableParticle::Launch(OverlayButtons::Instance->Owner(), start, item->icon->Owner(), item->icon->sprite,
                                    particleLife);
        co_await Seconds(particleInterval);
    }
    // Gives the last icon time to arrive before the number changes.
    co_await Seconds(particleLife);
    item->Gain(amount);
}

// Any chest other than `ChestDead` counts as the one for stars. The notification is set even when
// that quest has no bar.
void JesterManager::OnChestOpenRecieved(ChestType chest, int intervalSeconds) {
    const bool bodies = chest == ChestType::ChestDead;
    if (const auto found = dailyActions.find(bodies ? kDeadBodiesQuest : kStarsQuest);
        found != dailyActions.end() && found->second)
        found->second->ChestOpened(intervalSeconds);
    LocalNotificationManager::SetLocalNotification(
        bodies ? LocalNotificationType::DeadbodyQuest : LocalNotificationType::StarsQuest, intervalSeconds);
}

}  // namespace zorvers
