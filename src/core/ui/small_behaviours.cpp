/*
 * Small components that each adjust or watch one property of their object or of the platform.
 */
#include "core/ui/small_behaviours.h"

#include "platform/render/camera.h"
#include "platform/services/device.h"
#include "platform/ui/graphic.h"
#include "platform/ui/pointer.h"

namespace zorvers {

void IgnoreZUI::OnCreate() {
    if (const Ref<Graphic> graphic = Owner().Get<Graphic>()) graphic->alwaysOnTop = true;
}

void SeenByCamera::OnUpdate() {
    const Vec3 point = Camera::Main()->WorldToViewport(Owner().Position());
    seen = point.x > 0 && point.x < 1 && point.y > 0 && point.y < 1 && point.z > 0;
}

void DragThresholdSetter::OnStart() {
    // Whole-number arithmetic, hence multiplying first: with 10 and 400, a density of 500 gives
    // 12, while 300 gives 7 and stays at 10.
    Pointer::dragThreshold = static_cast<float>(std::max(baseTH, baseTH * Device::ScreenDensity() / basePPI));
    DestroyComponent();
}

void DontDestroyRuntime::OnCreate() { Owner().KeepAcrossScenes(); }

}  // namespace zorvers
