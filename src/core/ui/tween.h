#pragma once

#include <functional>

#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace zorvers {

class CanvasGroup;
class Image;
class Renderer;

enum class TweenType { position, rotation, scale, alpha, color, active, anchoredPosition3D, anchoredPosition, size };
enum class TweenMethod { linear, easeIn, easeOut, easeInOut, easeOutIn, easeInBack, easeOutBack };
/// A `pingpong` run goes there and back; `mirror` runs go in alternate directions.
enum class TweenLoop { normal, pingpong, mirror };

/// Animates one property of an object, by default in real time. It runs while its target is inactive, and ends without
/// its callbacks when the target or the scene does. Set its fields in the frame that made it:
///
///     Tween::scale(panel, 0.2f, Vec3{0.7f}, Vec3{1}).method = TweenMethod::easeOutBack;
///
/// Without a start value it begins at the property's present one.
class Tween : public Component {
public:
    TweenMethod method = TweenMethod::linear;
    /// 0 or less repeats for ever.
    int loopCount = 1;
    TweenLoop loopStyle = TweenLoop::normal;
    float delay = 0;
    bool ignoreTimeScale = true;
    std::function<void()> onStart, onFinish;
    /// Gets the ratio before easing.
    std::function<void(float)> onUpdate;

    static Tween& position(Ref<Object> target, float duration, Vec3 from, Vec3 to);
    static Tween& position(Ref<Object> target, float duration, Vec3 to);
    static Tween& rotation(Ref<Object> target, float duration, Vec3 from, Vec3 to);
    static Tween& rotation(Ref<Object> target, float duration, Vec3 to);
    static Tween& scale(Ref<Object> target, float duration, Vec3 from, Vec3 to);
    static Tween& scale(Ref<Object> target, float duration, Vec3 to);
    /// Of the canvas group, or else the image, or else the renderer.
    static Tween& alpha(Ref<Object> target, float duration, float from, float to);
    static Tween& alpha(Ref<Object> target, float duration, float to);
    /// Of the image, or else the renderer. Leaves the alpha alone.
    static Tween& color(Ref<Object> target, float duration, Color from, Color to);
    static Tween& color(Ref<Object> target, float duration, Color to);
    static Tween& enable(Ref<Object> target, float duration, bool from, bool to);
    /// Always starts from inactive.
    static Tween& enable(Ref<Object> target, float duration, bool to);
    static Tween& anchoredPosition3D(Ref<Object> target, float duration, Vec3 from, Vec3 to);
    static Tween& anchoredPosition3D(Ref<Object> target, float duration, Vec3 to);
    static Tween& anchoredPosition(Ref<Object> target, float duration, Vec2 from, Vec2 to);
    static Tween& anchoredPosition(Ref<Object> target, float duration, Vec2 to);
    /// The size relative to the anchors.
    static Tween& size(Ref<Object> target, float duration, Vec2 from, Vec2 to);
    static Tween& size(Ref<Object> target, float duration, Vec2 to);

    static float Ease(TweenMethod curve, float ratio);

private:
    static Tween& add(Ref<Object> target, float duration, TweenType type, Vec3 to);
    Tween& From(Vec3 value);

    void OnUpdate() override;
    float RealStep();
    void Begin();
    void Advance();
    Color* Tint() const;
    Vec3 PresentValue() const;
    void ApplyValue(Vec3 value) const;

    TweenType type{};
    float duration = 0;
    Ref<Object> goTarget;
    Ref<Image> image;
    Ref<CanvasGroup> canvasGroup;
    Ref<Renderer> meshRender;
    Vec3 from, to;
    float timeActual = 0, timeAge = 0;
    bool clockRunning = false, Increase = true, Started = false, applyFrom = false;
};

}  // namespace zorvers
