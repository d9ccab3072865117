/*
 * Animates one property of an object over time, each tween being a component on a shared holder
 * object. The static functions go through add, which records the target, its present value and the
 * goal, and return the tween so that the caller can still set its delay, curve, loops or
 * callbacks. Every frame OnUpdate works off the delay, calls Begin once and then Advance, which
 * turns elapsed time into a ratio, eases it and writes the value through ApplyValue. A tween
 * removes itself when its last run ends or its target is gone.
 */
#include "core/ui/tween.h"

#include "platform/scene/time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

namespace zorvers {
namespace {

// In seconds: the most that one frame may advance a tween that ignores the time scale.
constexpr float kLongestStep = 1;
constexpr float kOvershoot = 1.70158f;

// Carries the tweens, so they run even while their target is inactive, which lets an enable tween
// switch its target on.
Ref<Object> holder;

Vec3 Channels(Color color) { return {color.r, color.g, color.b}; }
Vec3 Flag(bool on) { return Vec3{on ? 1.f : 0.f}; }
float Cube(float value) { return value * value * value; }

}  // namespace

Tween& Tween::add(Ref<Object> target, float duration, TweenType type, Vec3 to) {
    if (!holder) holder = Object::Create("_Tween");
    Tween& tween = holder->Add<Tween>();
    tween.goTarget = target;
    tween.image = target->Get<Image>();
    tween.canvasGroup = target->Get<CanvasGroup>();
    tween.meshRender = target->Get<Renderer>();
    tween.duration = duration;
    tween.type = type;
    // Needs the type and the component references set above, since PresentValue chooses by them.
    // The value is captured now, not when the delay ends, so changes made during the delay do not
    // move the starting point.
    tween.from = tween.PresentValue();
    tween.to = to;
    return tween;
}

// Replaces the captured start. The value is not written here but in Begin, so the target keeps its
// present look until the delay is over.
Tween& Tween::From(Vec3 value) {
    from = value;
    applyFrom = true;
    return *this;
}

Tween& Tween::position(Ref<Object> target, float duration, Vec3 to) {
    return add(target, duration, TweenType::position, to);
}
Tween& Tween::position(Ref<Object> target, float duration, Vec3 from, Vec3 to) {
    return position(target, duration, to).From(from);
}

Tween& Tween::rotation(Ref<Object> target, float duration, Vec3 to) {
    return add(target, duration, TweenType::rotation, to);
}
Tween& Tween::rotation(Ref<Object> target, float duration, Vec3 from, Vec3 to) {
    return rotation(target, duration, to).From(from);
}

Tween& Tween::scale(Ref<Object> target, float duration, Vec3 to) { return add(target, duration, TweenType::scale, to); }
Tween& Tween::scale(Ref<Object> target, float duration, Vec3 from, Vec3 to) {
    return scale(target, duration, to).From(from);
}

Tween& Tween::alpha(Ref<Object> target, float duration, float to) {
    return add(target, duration, TweenType::alpha, Vec3{to});
}
Tween& Tween::alpha(Ref<Object> target, float duration, float from, float to) {
    return alpha(target, duration, to).From(Vec3{from});
}

Tween& Tween::color(Ref<Object> target, float duration, Color to) {
    return add(target, duration, TweenType::color, Channels(to));
}
Tween& Tween::color(Ref<Object> target, float duration, Color from, Color to) {
    return color(target, duration, to).From(Channels(from));
}

Tween& Tween::enable(Ref<Object> target, float duration, bool to) {
    return add(target, duration, TweenType::active, Flag(to));
}
Tween& Tween::enable(Ref<Object> target, float duration, bool from, bool to) {
    return enable(target, duration, to).From(Flag(from));
}

Tween& Tween::anchoredPosition3D(Ref<Object> target, float duration, Vec3 to) {
    return add(target, duration, TweenType::anchoredPosition3D, to);
}
Tween& Tween::anchoredPosition3D(Ref<Object> target, float duration, Vec3 from, Vec3 to) {
    return anchoredPosition3D(target, duration, to).From(from);
}

Tween& Tween::anchoredPosition(Ref<Object> target, float duration, Vec2 to) {
    return add(target, duration, TweenType::anchoredPosition, Vec3{to, 0});
}
Tween& Tween::anchoredPosition(Ref<Object> target, float duration, Vec2 from, Vec2 to) {
    return anchoredPosition(target, duration, to).From(Vec3{from, 0});
}

Tween& Tween::size(Ref<Object> target, float duration, Vec2 to) {
    return add(target, duration, TweenType::size, Vec3{to, 0});
}
Tween& Tween::size(Ref<Object> target, float duration, Vec2 from, Vec2 to) {
    return size(target, duration, to).From(Vec3{from, 0});
}

// Each curve runs from 0 at r = 0 to 1 at r = 1. At r = 0.5 easeIn gives 0.125 and easeOut 0.875.
// The two Back curves leave that range on the way, about -0.09 and 1.09 at r = 0.5, which is why
// Advance interpolates without clamping.
float Tween::Ease(TweenMethod curve, float r) {
    switch (curve) {
        case TweenMethod::linear: return r;
        case TweenMethod::easeIn: return Cube(r);
        case TweenMethod::easeOut: return 1 + Cube(r - 1);
        case TweenMethod::easeInOut: return r < 0.5f ? 0.5f * Cube(2 * r) : 1 + 0.5f * Cube(2 * r - 2);
        case TweenMethod::easeOutIn: return 0.5f + 0.5f * Cube(2 * r - 1);
        case TweenMethod::easeInBack: return r * r * ((kOvershoot + 1) * r - kOvershoot);
        case TweenMethod::easeOutBack: return 1 + (r - 1) * (r - 1) * (kOvershoot + (kOvershoot + 1) * (r - 1));
    }
    return r;
}

void Tween::OnUpdate() {
    // A target destroyed midway ends the tween without calling onFinish.
    if (!goTarget) return DestroyComponent();

    const float step = ignoreTimeScale ? RealStep() : Time::Delta();
    if (delay > 0) {
        delay -= step;
        if (delay >= 0) return;
        // What the last frame overshot the delay by already counts as running time: a delay of 0.1
        // with steps of 0.03 ends in the fourth frame with an age of 0.02.
        timeAge = -delay;
    } else {
        timeAge += step;
    }
    if (!Started) Begin();
    Advance();
}

/// Whole milliseconds; the rest carries over to the next frame.
float Tween::RealStep() {
    // The first call only starts the clock, so the frame that came before the tween's first update
    // is not counted.
    if (!std::exchange(clockRunning, true)) return 0;
    timeActual += Time::RealDelta();
    const float step = static_cast<float>(RoundToInt(timeActual * 1000)) * 0.001f;
    // The remainder can be negative: 0.0166 is rounded up to 0.017, and the -0.0004 left over
    // shortens the next step. The full step is subtracted before the cap, so time beyond the cap
    // is dropped, not caught up later.
    timeActual -= step;
    return std::min(step, kLongestStep);
}

void Tween::Begin() {
    Started = true;
    // Comes before onStart, so the callback already finds the target at its starting value.
    if (applyFrom) ApplyValue(from);
    if (onStart) onStart();
}

void Tween::Advance() {
    bool runEnded = false;
    if (timeAge > duration || duration <= 0) {
        // Keeps the excess, so a loop stays in time: an age of 0.52 in a run of 0.5 starts the
        // next pass at 0.02.
        timeAge -= duration;
        // A pingpong run ends only after the way back, so loopCount counts round trips there and
        // single passes in the other styles.
        runEnded = loopStyle != TweenLoop::pingpong || !Increase;
        const bool last = runEnded && loopCount == 1;
        // The last run keeps its direction, because the final ratio below is worked out from it; a
        // pingpong therefore finishes at 0, on the starting value.
        if (!last && loopStyle != TweenLoop::normal) Increase = !Increase;
    }
    const bool finished = runEnded && loopCount == 1;
    // A loopCount of 0 is never counted down and never matches 1, so such a tween repeats for as
    // long as its target exists.
    if (runEnded && loopCount > 0) --loopCount;

    const float progress = finished || duration <= 0 ? 1 : Clamp01(timeAge / duration);
    const float ratio = Increase ? progress : 1 - progress;
    // The callback receives the plain ratio, before easing.
    if (onUpdate) onUpdate(ratio);
    // At the end the goal itself is written, free of rounding from the interpolation.
    ApplyValue(ratio == 1 ? to : LerpUnclamped(from, to, Ease(method, ratio)));
    // The end of a run leaves the object in the requested state, even when the ratio has come back
    // to 0.
    if (runEnded && type == TweenType::active) ApplyValue(to);

    if (!finished) return;
    DestroyComponent();
    if (onFinish) onFinish();
}

// The image's colour comes before the renderer's; null means there is nothing to tint, and
// ApplyValue then skips the write.
Color* Tween::Tint() const { return image ? &image->color : meshRender ? &meshRender->tint : nullptr; }

Vec3 Tween::PresentValue() const {
    const Color* tinted = Tint();
    const Color tint = tinted ? *tinted : kWhite;
    switch (type) {
        case TweenType::position: return goTarget->LocalPosition();
        case TweenType::rotation: return goTarget->LocalEuler();
        case TweenType::scale: return goTarget->LocalScale();
        case TweenType::alpha: return Vec3{canvasGroup ? canvasGroup->alpha : tint.a};
        case TweenType::color: return Channels(tint);
        case TweenType::active: return Flag(false);
        default: break;
    }
    if (!goTarget->HasRect()) return {};
    return {type == TweenType::size ? goTarget->Ui().SizeDelta() : goTarget->Ui().AnchoredPosition(), 0};
}

void Tween::ApplyValue(Vec3 value) const {
    Object& target = *goTarget;
    Color* tint = Tint();
    switch (type) {
        case TweenType::position: target.SetLocalPosition(value); break;
        case TweenType::rotation: target.SetLocalEuler(value); break;
        case TweenType::scale: target.SetLocalScale(value); break;
        case TweenType::active: target.SetActive(value.x > 0.5f); break;
        case TweenType::alpha:
            // A CanvasGroup takes precedence over the tint, as in PresentValue, so reading and
            // writing concern the same alpha.
            if (canvasGroup)
                canvasGroup->alpha = value.x;
            else if (tint)
                tint->a = value.x;
            break;
        case TweenType::color:
            // Leaves alpha alone, so an alpha tween can run on the same object.
            if (tint) *tint = {value.x, value.y, value.z, tint->a};
            break;
        case TweenType::anchoredPosition3D:
            // Changes only the depth; the case below then sets x and y relative to the anchors.
            if (target.HasRect()) target.SetLocalPosition({Vec2{target.LocalPosition()}, value.z});
            [[fallthrough]];
        case TweenType::anchoredPosition:
            if (target.HasRect()) target.Ui().SetAnchoredPosition(Vec2{value});
            break;
        case TweenType::size:
            if (target.HasRect()) target.Ui().SetSizeDelta(Vec2{value});
            break;
    }
}

}  // namespace zorvers
