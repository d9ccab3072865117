#include "land/editor/magnifier_camera.h"

#include "core/ui/tween.h"
#include "platform/render/camera.h"
#include "platform/scene/time.h"

namespace zorvers {

constexpr float kGrowSeconds = 0.1f;

void MagnifierCamera::Init(Object& item) {
    if (!IsRunning()) return;
    target = item;
    Camera& camera = *Owner().Get<Camera>();
    if (!camera.Enabled()) Owner().SetPosition(Owner().Position() + WayToTarget());
    camera.SetEnabled(true);
    Tween::scale(MagnifierTexture, kGrowSeconds, ShowScale);
}

void MagnifierCamera::Stop() {
    target = nullptr;
    Owner().Get<Camera>()->SetEnabled(false);
    Tween::scale(MagnifierTexture, kGrowSeconds, Vec3{0});
}

Vec3 MagnifierCamera::WayToTarget() const { return {Vec2{target->Position() - Owner().Position()}, 0}; }

void MagnifierCamera::OnFixedUpdate() {
    if (target) Owner().SetPosition(Owner().Position() + WayToTarget() * (5 * Time::Delta()));
}

}  // namespace zorvers
