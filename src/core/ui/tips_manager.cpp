/*
 * Keeps tips changing: each one shown starts the timer for the next, and a click takes the same
 * path early.
 */
#include "core/ui/tips_manager.h"

#include "core/ui/localize_text.h"
#include "core/ui/tween.h"
#include "platform/base/random.h"

namespace zorvers {

void TipsManager::ShowRandomTip() {
    Owner().Get<LocalizeText>()->SetTranslateText("tip" + std::to_string(Random().Range(0, TipCount)));
    // Without this, a click would leave the old timer running beside the new one.
    StopAllRoutines();
    StartRoutine(ChangeLater());
}

Routine TipsManager::ChangeLater() {
    co_await Seconds(Interval);
    ChangeTip();
}

void TipsManager::ChangeTip() {
    constexpr float kSeconds = 0.1f;
    Tween::scale(Owner(), kSeconds, Vec3{1}, Vec3{0});
    ShowRandomTip();
    Tween::scale(Owner(), kSeconds, Vec3{0}, Vec3{1}).delay = kSeconds;
}

}  // namespace zorvers
