/*
 * Moves the camera's root object over a land in answer to dragging and pinching. A drag starts
 * with BeginPan, which stores the anchors that PanToFinger measures from. GlideAfterRelease then
 * carries on toward the point PanToFinger last aimed at, once doSmoothRelease is set, and Zoom or
 * a new drag cancels it. These moves all pass through Limited.
 */
#include "land/camera_rig.h"

#include "core/services/utility.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/scene/engine.h"
#include "platform/scene/time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/pointer.h"

namespace zorvers {
namespace {

/// A way on the screen as it would be in a window of the reference height.
Vec3 InReferencePixels(Vec2 way) { return {way * (Canvas::kReferenceSize.y / Engine::ScreenSize().y), 0}; }

}  // namespace

bool CameraRig::IsPointerOverUIObject() { return Pointer::IsOverUi(); }
Vec2 CameraRig::TapPosition() { return Input::PointerPosition(); }
Object& CameraRig::Holder() const { return cam->Owner().Root(); }

Vec3 CameraRig::Limited(Vec3 position) const {
    // With the default fields, zoom 30 gives a ratio of 0.2 and so a limit of 18 on both axes.
    const Vec2 limit = LerpUnclamped(Vec2{panXLimitWhenZoomIsMin, panYLimitWhenZoomIsMin},
                                     Vec2{panXLimitWhenZoomIsMax, panYLimitWhenZoomIsMax},
                                     (currentZoom - zoomMin) / (zoomMax - zoomMin));
    return {glm::clamp(Vec2{position}, -limit, limit), position.z};
}

void CameraRig::BeginPan() {
    clicked = true;
    dragged = doSmoothRelease = panning = false;
    oldMousePosition = lastMousePosition = TapPosition();
    oldCameraHolderPostion = Holder().Position();
}

void CameraRig::PanToFinger() {
    // Measured from the start of the drag, so rounding doesn't add up. At a field of view of 30,
    // 100 reference pixels move the camera 9 units.
    const Vec3 way = InReferencePixels(TapPosition() - oldMousePosition) * panSpeed * cam->fieldOfView;
    const Vec3 position = Limited(oldCameraHolderPostion - way);
    Holder().SetPosition(position);
    panning = true;
    releaseVector = position - InReferencePixels(TapPosition() - lastMousePosition) * releaseSpeed * position.z;
    releaseTime = Time::Now();
}

void CameraRig::GlideAfterRelease() {
    if (!doSmoothRelease) return;
    const float age = Time::Now() - releaseTime;
    Holder().SetPosition(
        Limited(Lerp(Holder().Position(), releaseVector, Utility::CubicEaseOut(age, 0, 1, smoothReleaseDuration))));
    doSmoothRelease = age < smoothReleaseDuration;
}

void CameraRig::Zoom(float pinch) {
    doSmoothRelease = false;
    if (zoomSpeed == 0) return;
    cam->fieldOfView = currentZoom = Clamp(currentZoom - pinch * zoomSpeed, zoomMin, zoomMax);
    // Zooming out can narrow the limits, so the present position is clamped again.
    Holder().SetPosition(Limited(Holder().Position()));
}

}  // namespace zorvers
