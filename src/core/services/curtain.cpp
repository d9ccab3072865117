/*
 * Moves two curtains by stepping each one's closure towards 0 or 1 every frame and posing its
 * objects from that number. SetTrigger sets just the direction, so a trigger in mid-slide turns
 * the halves around where they are.
 */
#include "core/services/curtain.h"

#include "core/ui/tween.h"
#include "platform/scene/time.h"
#include "platform/ui/canvas.h"

namespace zorvers {
namespace {

constexpr float kSlideSeconds = 0.5f;
/// The long frame that builds a scene must not swallow the opening.
constexpr float kLongestStep = 0.05f;
/// In widths of a half: enough to take its ornaments off the screen too.
constexpr float kTravel = 1.45f;

void Pose(const Curtain::Leaves& leaves) {
    leaves.root->SetActive(leaves.closure > 0);
    const float gap = (1 - Tween::Ease(TweenMethod::easeInOut, leaves.closure)) * kTravel * leaves.left->Ui().Width();
    leaves.left->Ui().SetAnchoredPosition({-gap, 0});
    leaves.right->Ui().SetAnchoredPosition({gap, 0});
    leaves.back->GetOrAdd<CanvasGroup>().alpha = leaves.closure * leaves.closure;

    // The front stays invisible up to closure 0.65, then fades in and grows from 0.6. The
    // unclamped lerp lets easeOutBack swing past full size.
    const float arrival = InverseLerp(0.65f, 1, leaves.closure);
    leaves.front->GetOrAdd<CanvasGroup>().alpha = arrival;
    leaves.front->SetLocalScale(LerpUnclamped(0.6f, 1.f, Tween::Ease(TweenMethod::easeOutBack, arrival)));
}

}  // namespace

void Curtain::SetTrigger(std::string_view trigger) {
    if (trigger == "FindMatch") {
        clouds.closing = true;
        return;
    }
    // Any trigger but "FadeIn" and "FindMatch" opens the gate, "MatchFound" included.
    gate.closing = trigger == "FadeIn";
    if (trigger == "MatchFound") clouds.closing = false;
}

void Curtain::OnCreate() {
    Pose(gate);
    Pose(clouds);
}

void Curtain::OnUpdate() {
    const float step = std::min(Time::RealDelta(), kLongestStep) / kSlideSeconds;
    for (Leaves* leaves : {&gate, &clouds}) {
        const float closure = Clamp01(leaves->closure + (leaves->closing ? step : -step));
        // Poses only on a change, so a curtain at rest costs no layout work.
        if (std::exchange(leaves->closure, closure) != closure) Pose(*leaves);
    }
}

}  // namespace zorvers
