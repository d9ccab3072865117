/*
 * Opens and closes a dialog with a set of tweens kept in one list. ShowProcess and _Hide both
 * destroy the tweens of the move before, so a dialog that is reopened in time is not switched off
 * by its earlier closing. Both also report to the modal state, which answers BackPressed.
 */
#include "core/ui/dialog_base.h"

#include "core/services/audio_manager.h"
#include "core/ui/modal.h"
#include "core/ui/tween.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

namespace zorvers {
namespace {

constexpr float kFadeSeconds = 0.2f;
constexpr float kHideDelay = 0.3f;

Ref<Tween> Eased(Tween& tween, TweenMethod method = TweenMethod::easeOut) {
    tween.method = method;
    return tween;
}

}  // namespace

void DialogBase::ShowProcess() {
    StopTweens();
    closing = false;
    Owner().SetLocalPosition({});
    Owner().SetActive(true);
    modal::Open(*this);

    Object& panel = Dialog->Owner();
    const Vec3 smallScale{0.7f};
    // The starting values are set here as well, so that the dialog does not depend on the first
    // tween step to show them.
    BlackBG->color = kClear;
    panel.SetLocalScale(smallScale);
    panel.GetOrAdd<CanvasGroup>().alpha = 0;
    tweens = {Eased(Tween::scale(panel, kFadeSeconds, smallScale, Vec3{1}), TweenMethod::easeOutBack),
              Eased(Tween::alpha(panel, kFadeSeconds, 0, 1)),
              Eased(Tween::alpha(BlackBG->Owner(), kFadeSeconds, 0, 0.75f))};
    AudioManager::PlaySoundSingle("SwishIn");
}

void DialogBase::_Hide() {
    StopTweens();
    closing = true;

    Object& panel = Dialog->Owner();
    Tween& deactivation = Tween::enable(Owner(), 0.01f, false);
    // The object is switched off after 0.3 seconds, when the fades of 0.2 seconds are over.
    deactivation.delay = kHideDelay;
    tweens = {Eased(Tween::scale(panel, kFadeSeconds, Vec3{1}, Vec3{1.3f})),
              Eased(Tween::alpha(panel, kFadeSeconds, 1, 0)),
              Eased(Tween::alpha(BlackBG->Owner(), kFadeSeconds, 0.5f, 0)), deactivation};
    modal::Close(*this);
    AudioManager::PlaySoundSingle("SwishOut");
}

bool DialogBase::BackPressed() const { return modal::BackPressed(*this); }

void DialogBase::SetCovered(bool covered) {
    // A dialog with no panel, or whose panel has no "Close" object, is left as it is.
    if (!Dialog) return;
    if (const Ref<Object> close = Dialog->Owner().Find("Close")) close->GetOrAdd<CanvasGroup>().alpha = covered ? 0 : 1;
}

void DialogBase::StopTweens() {
    // The list is emptied before the tweens are destroyed, and a reference in it may already be
    // empty.
    for (const Ref<Tween>& tween : std::exchange(tweens, {})) {
        if (tween) tween->DestroyComponent();
    }
}

}  // namespace zorvers
