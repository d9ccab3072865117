#include "land/editor/magnifier_camera.h"

#include "core/ui/kit/kit.h"
#include "core/ui/tween.h"
#include "platform/render/camera.h"
#include "platform/scene/time.h"

namespace zorvers {

constexpr float kGrowSeconds = 0.1f;
/// From the top or the bottom edge of the screen.
constexpr float kPictureOffset = 170;

void MagnifierCamera::Init(Object& item) {
    if (!IsRunning()) return;
    target = item;
    Camera& camera = *Owner().Get<Camera>();
    if (!camera.Enabled()) Owner().SetPosition(Owner().Position() + WayToTarget());
    camera.SetEnabled(true);
    KeepPictureAway(true);
    Tween::scale(MagnifierTexture, kGrowSeconds, ShowScale);
}

void MagnifierCamera::Stop() {
    target = nullptr;
    Owner().Get<Camera>()->SetEnabled(false);
    Tween::scale(MagnifierTexture, kGrowSeconds, Vec3{0});
}

Vec3 MagnifierCamera::WayToTarget() const { return {Vec2{target->Position() - Owner().Position()}, 0}; }

void MagnifierCamera::KeepPictureAway(bool anew) {
    // Away from the item, whose command bar stands over it; it changes sides only well past the middle.
    const float height = Camera::Main()->WorldToViewport(target->Position()).y;
    const bool low = anew ? height > 0.5f : height > 0.6f || (pictureLow && height > 0.4f);
    if (!anew && low == pictureLow) return;
    pictureLow = low;
    kit::Put(*MagnifierTexture, low ? kit::Around(anchor::kBottom, {0, kPictureOffset}, {})
                                    : kit::Around(anchor::kTop, {0, -kPictureOffset}, {}));
}

void MagnifierCamera::OnFixedUpdate() {
    if (!target) return;
    Owner().SetPosition(Owner().Position() + WayToTarget() * (5 * Time::Delta()));
    KeepPictureAway(false);
}

}  // namespace zorvers
