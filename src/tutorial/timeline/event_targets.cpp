/*
 * Swaps a control for a pulsing copy, passes dialogue keys to a text, and starts clip players at
 * random times. The duplicator remembers the original and its copy from one call to the next, so
 * that DestroyCloneObject can remove the copy and show the original again.
 */
#include "tutorial/timeline/event_targets.h"

#include "core/ui/localize_text.h"
#include "platform/animation/clip_player.h"
#include "platform/base/random.h"
#include "platform/scene/time.h"

namespace zorvers {

void RectTransformDuplicator::Duplicator(Object& original, Object& parent, float offset, Vec2 anchorMin,
                                         Vec2 anchorMax) {
    mainRectTransform = original;
    original.SetActive(false);
    clone = original.Clone(parent);
    clone->SetActive(true);
    clone->Ui().SetAnchors(anchorMin, anchorMax);
    clone->Ui().SetAnchoredPosition(Vec2{offset});
    StartRoutine(Pulse(clone));
}

void RectTransformDuplicator::DestroyCloneObject() {
    if (clone) clone->Destroy();
    if (mainRectTransform) mainRectTransform->SetActive(true);
    StopAllRoutines();
}

Routine RectTransformDuplicator::Pulse(Ref<Object> copy) {
    while (copy) {
        // The sine moves the scale between 1.1 * 0.9 = 0.99 and 1.1 / 0.9, about 1.22.
        copy->SetLocalScale(1.1f * std::pow(0.9f, std::sin(10 * Time::Now())));
        co_await NextFrame();
    }
}

void DialougeManager::OnCreate() {
    instance = this;
    localizeText = Owner().Get<LocalizeText>();
}

void DialougeManager::SetKey(std::string_view key) { localizeText->SetTranslateText(key); }

void AnimationRandomizer::OnEnable() {
    // One stream serves all randomizers, so each draws the next value.
    static RandomStream decoration;
    const Ref<ClipPlayer> myAnim = Owner().Get<ClipPlayer>();
    myAnim->Play();
    myAnim->SetTime(decoration.Range(0.f, myAnim->Length()));
}

}  // namespace zorvers
