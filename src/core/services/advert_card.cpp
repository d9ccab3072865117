#include "core/services/advert_card.h"

#include "core/services/audio_manager.h"
#include "core/ui/localize_text.h"
#include "core/ui/tween.h"
#include "platform/input/input.h"
#include "platform/scene/time.h"
#include "platform/services/advert_service.h"
#include "platform/ui/button.h"
#include "platform/ui/slider.h"

namespace zorvers {

void AdvertCard::OnStart() {
    ShowProgress();
    AudioManager::PlaySoundSingle("ChimeWhoosh");
    Tween::scale(panel, 0.25f, Vec3{0.7f}, Vec3{1}).method = TweenMethod::easeOutBack;
    Tween& bounce = Tween::scale(mascot, 1, Vec3{1}, Vec3{1.12f});
    bounce.method = TweenMethod::easeInOut;
    bounce.loopStyle = TweenLoop::pingpong;
    bounce.loopCount = 0;
}

void AdvertCard::OnUpdate() {
    const bool over = watched >= kSeconds;
    if (Input::BackPressed() && (over || !AdvertService::Showing().value_or(AdvertOptions{}).backDisabled)) Close();
    // Otherwise Back would close the dialog that lies under the card.
    Input::SwallowKeys();
    if (over) return;

    watched += Time::RealDelta();
    ShowProgress();
    if (watched >= kSeconds) AudioManager::PlaySoundSingle("Notice");
}

void AdvertCard::ShowProgress() {
    progress->SetValue(watched / kSeconds);
    secondsLeft->SetTheText(std::to_string(CeilToInt(kSeconds - watched)));
    countdown->SetActive(watched < kSeconds);
    collect->Owner().SetActive(watched >= kSeconds);
}

void AdvertCard::Close() { Owner().Destroy(); }

// A change of scene ends the card too, and the service has to hear of that.
void AdvertCard::OnDestroy() { AdvertService::Finish(watched >= kSeconds); }

}  // namespace zorvers
