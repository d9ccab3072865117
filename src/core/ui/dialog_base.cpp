#include "core/ui/dialog_base.h"

#include "castle/castle.h"
#include "core/services/audio_manager.h"
#include "core/ui/dialog_message.h"
#include "core/ui/tween.h"
#include "land/editor/defense.h"
#include "platform/input/input.h"
#include "platform/scene/engine.h"
#include "platform/scene/time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

namespace zorvers {
namespace {

constexpr float kFadeSeconds = 0.2f;
constexpr float kHideDelay = 0.3f;

/// In the order of their opening.
std::vector<Ref<DialogBase>> openDialogs;
/// A Back press that has opened or closed a dialog is used up.
std::int64_t changedInFrame = -1;
const ResetAtLaunch statics{openDialogs, changedInFrame};

const DialogBase* Topmost() {
    const DialogBase* top = nullptr;
    for (const Ref<DialogBase>& dialog : openDialogs) {
        if (!dialog || !dialog->Owner().ActiveInTree()) continue;
        top = dialog.Get();
        if (dialog == DialogMessage::instance) break;
    }
    return top;
}

void SetOpen(DialogBase& dialog, bool open) {
    std::erase_if(openDialogs, [&](const Ref<DialogBase>& other) { return !other || other == &dialog; });
    if (open) openDialogs.emplace_back(dialog);
    changedInFrame = Time::FrameCount();
    // A dialog that was open under the closing one still covers the scene.
    Castle::isModalShow = Defense::isModalShow = open || Topmost();
}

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
    SetOpen(*this, true);

    Object& panel = Dialog->Owner();
    const Vec3 smallScale{0.7f};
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
    Time::scale = 1;

    Object& panel = Dialog->Owner();
    Tween& deactivation = Tween::enable(Owner(), 0.01f, false);
    deactivation.delay = kHideDelay;
    tweens = {Eased(Tween::scale(panel, kFadeSeconds, Vec3{1}, Vec3{1.3f})),
              Eased(Tween::alpha(panel, kFadeSeconds, 1, 0)),
              Eased(Tween::alpha(BlackBG->Owner(), kFadeSeconds, 0.5f, 0)), deactivation};
    SetOpen(*this, false);
    AudioManager::PlaySoundSingle("SwishOut");
}

bool DialogBase::BackPressed() const {
    return Input::BackPressed() && changedInFrame != Time::FrameCount() && Topmost() == this;
}

bool DialogBase::BackPressedWithNoDialog() {
    return Input::BackPressed() && changedInFrame != Time::FrameCount() && !Topmost();
}

void DialogBase::StopTweens() {
    for (const Ref<Tween>& tween : std::exchange(tweens, {})) {
        if (tween) tween->DestroyComponent();
    }
}

}  // namespace zorvers
