#include "core/services/utility.h"
#include "core/ui/dialog_message.h"
#include "land/other_defense.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/scene/engine.h"
#include "platform/scene/time.h"
#include "platform/storage/preferences.h"
#include "platform/ui/canvas.h"
#include "platform/ui/pointer.h"

namespace zorvers {

namespace {

constexpr float kGlideSeconds = 5;
const ResetAtLaunch statics{OtherDefense::isModalShow};

/// A way on the screen as it would be in a window of the reference height.
Vec3 InReferencePixels(Vec2 way) { return {way * (Canvas::kReferenceSize.y / Engine::ScreenSize().y), 0}; }

}  // namespace

bool OtherDefense::IsPointerOverUIObject() { return Pointer::IsOverUi(); }

Vec2 OtherDefense::TapPosition() { return Input::PointerPosition(); }

void OtherDefense::OnCreate() {
    instance = this;
    isModalShow = false;
    // The glide has to end within the limits that hold after it, or the first drag would jump.
    currentZoom = startZoom = zoomMax;
    cameraHolder = cam->Owner().Root();
    const float z = cameraHolder->Position().z;
    cameraEndPos = Limited({Vec2{StartGateTransform->Position()} + Vec2{5, 0}, z});
    cameraStartPos = Limited({Vec2{BankTransform->Position()} + Vec2{-5, 5}, z});
}

Vec3 OtherDefense::Limited(Vec3 position) const {
    const Vec2 limit = LerpUnclamped(Vec2{panXLimitWhenZoomIsMin, panYLimitWhenZoomIsMin},
                                     Vec2{panXLimitWhenZoomIsMax, panYLimitWhenZoomIsMax},
                                     (currentZoom - zoomMin) / (zoomMax - zoomMin));
    return {glm::clamp(Vec2{position}, -limit, limit), position.z};
}

void OtherDefense::StartGlide() {
    cameraHolder->SetPosition(cameraStartPos);
    cam->fieldOfView = zoomMax;
    InFade = true;
    FadeStart = 0;
    canCameraPan = false;
}

void OtherDefense::OnUpdate() {
    if (doSmoothRelease) {
        const float age = Time::Now() - releaseTime;
        cameraHolder->SetPosition(
            Limited(Lerp(cameraHolder->Position(), releaseVector, Utility::CubicEaseOut(age, 0, 1, 1))));
        doSmoothRelease = age <= 1;
    }
    if (isModalShow || (DialogMessage::instance && DialogMessage::IsShow())) return;
    if (InFade) Glide();

    const std::size_t touches = Input::Touches().size();
    if (touches == 2 || Input::Pinch() != 0) Zoom(Input::Pinch());
    if (touches == 2) {
        zooming = true;
    } else if (touches == 1 && Input::Touches()[0].phase != TouchPhase::Ended) {
        if (!zooming && !IsPointerOverUIObject()) Pan();
    } else {
        if (dragged) doSmoothRelease = panning;
        clicked = dragged = zooming = false;
    }
}

void OtherDefense::Glide() {
    FadeStart += Time::Delta();
    const float FadeAge = Utility::CubicEaseInOut(std::min(FadeStart, kGlideSeconds), 0, 1, kGlideSeconds);
    cameraHolder->SetPosition(Lerp(cameraStartPos, cameraEndPos, FadeAge));
    cam->fieldOfView = Lerp(zoomMax, startZoom, FadeAge);
    if (FadeStart <= kGlideSeconds) return;
    InFade = false;
    canCameraPan = true;
    currentZoom = startZoom;
}

void OtherDefense::Pan() {
    const Vec2 touch = TapPosition();
    if (!clicked) {
        clicked = true;
        dragged = doSmoothRelease = false;
        oldMousePosition = lastMousePosition = touch;
        oldCameraHolderPostion = cameraHolder->Position();
        return;
    }
    panning = false;
    if (glm::distance(touch, lastMousePosition) <= dragThreshold) return;
    dragged = true;
    if (canCameraPan) {
        const Vec3 way = InReferencePixels(touch - oldMousePosition) * panSpeed * cam->fieldOfView;
        const Vec3 position = Limited(oldCameraHolderPostion - way);
        cameraHolder->SetPosition(position);
        panning = true;
        releaseVector = position - InReferencePixels(touch - lastMousePosition) * releaseSpeed * position.z;
        releaseTime = Time::Now();
    }
    lastMousePosition = touch;
}

void OtherDefense::Zoom(float pinch) {
    currentZoom = Clamp(currentZoom - pinch * zoomSpeed, zoomMin, zoomMax);
    cam->fieldOfView = currentZoom;
    cameraHolder->SetPosition(Limited(cameraHolder->Position()));
    Preferences::SetFloat("StartZoom", currentZoom);
}

}  // namespace zorvers
