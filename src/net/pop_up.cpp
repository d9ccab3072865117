/*
 * Fades and scales a panel in and out over its backdrop. Show activates the object at once, while
 * Hide leaves it active until the fade is over and a delayed tween switches it off. Both stop the
 * running tweens first, so the panel can be reopened in the middle of closing.
 */
#include "net/pop_up.h"

#include "core/services/audio_manager.h"
#include "core/ui/modal.h"
#include "core/ui/tween.h"
#include "platform/scene/object.h"
#include "platform/ui/canvas.h"

namespace zorvers {

namespace {

constexpr float kSeconds = 0.2f;
constexpr float kBackdropAlpha = 0.5f;

Tween& Eased(Tween& tween, TweenMethod method = TweenMethod::easeOut) {
    tween.method = method;
    return tween;
}

}  // namespace

void PopUp::Show() {
    // A deactivation left over from Hide would otherwise switch the reopened panel off.
    StopTweens();
    shown = true;
    Owner().SetActive(true);
    // It is no modal dialog, but over the castle it covers the castle all the same.
    modal::Open(*this, Covers::Castle);
    panel->SetLocalScale(0.7f);
    CanvasGroup& group = *panel->Get<CanvasGroup>();
    group.alpha = 0;
    group.blocksPointer = true;
    tweens = {Eased(Tween::scale(panel, kSeconds, Vec3{0.7f}, Vec3{1}), TweenMethod::easeOutBack),
              Eased(Tween::alpha(panel, kSeconds, 0, 1)), Eased(Tween::alpha(backdrop, kSeconds, 0, kBackdropAlpha))};
    AudioManager::PlaySoundSingle("SwishIn");
}

void PopUp::Hide() {
    // Keeps a repeated Hide from replaying the sound and animation.
    if (!shown) return;
    StopTweens();
    shown = false;
    modal::Close(*this);
    // A second tap on a fading button would start the sign-in twice.
    panel->Get<CanvasGroup>()->blocksPointer = false;
    Tween& deactivation = Tween::enable(Owner(), 0.01f, true, false);
    // Longer than the fade of 0.2 seconds, so the panel is not cut off halfway.
    deactivation.delay = 0.3f;
    tweens = {Eased(Tween::scale(panel, kSeconds, Vec3{1}, Vec3{1.3f})), Eased(Tween::alpha(panel, kSeconds, 1, 0)),
              Eased(Tween::alpha(backdrop, kSeconds, kBackdropAlpha, 0)), deactivation};
    AudioManager::PlaySoundSingle("SwishOut");
}

void PopUp::StopTweens() {
    for (const Ref<Tween>& tween : tweens) {
        if (tween) tween->DestroyComponent();
    }
}

}  // namespace zorvers
