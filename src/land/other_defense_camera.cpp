/*
 * Moves the camera over a land: an opening glide from bank to gate, then drags and pinches.
 * OnCreate works out both ends, StartGlide arms the glide, and OnUpdate advances it and reads the
 * touches. While a modal or dialog shows, the opening glide waits where it is and touches are
 * ignored.
 */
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

}  // namespace

void OtherDefense::OnCreate() {
    instance = this;
    isModalShow = false;
    // The glide has to end within the limits that hold after it, or the first drag would jump.
    currentZoom = startZoom = zoomMax;
    smoothReleaseDuration = 1;
    const float z = Holder().Position().z;
    cameraEndPos = Limited({Vec2{StartGateTransform->Position()} + Vec2{5, 0}, z});
    cameraStartPos = Limited({Vec2{BankTransform->Position()} + Vec2{-5, 5}, z});
}

void OtherDefense::StartGlide() {
    Holder().SetPosition(cameraStartPos);
    cam->fieldOfView = zoomMax;
    InFade = true;
    FadeStart = 0;
    canCameraPan = false;
}

void OtherDefense::OnUpdate() {
    GlideAfterRelease();
    // Placed after GlideAfterRelease, so that a released drag can still run out behind a dialog.
    if (isModalShow || (DialogMessage::instance && DialogMessage::IsShow())) return;
    if (InFade) Glide();

    const std::size_t touches = Input::Touches().size();
    if (touches == 2 || Input::Pinch() != 0) {
        Zoom(Input::Pinch());
        Preferences::SetFloat("StartZoom", currentZoom);
    }
    if (touches == 2) {
        // Stays set when one of the two fingers lifts, so that the other does not start a pan.
        zooming = true;
    } else if (touches == 1 && !Input::Touches()[0].Gone()) {
        if (!zooming && !IsPointerOverUIObject()) Pan();
    } else {
        // Pan clears panning while the finger rests, so holding still before lifting gives no
        // smooth release.
        if (dragged) doSmoothRelease = panning;
        clicked = dragged = zooming = false;
    }
}

void OtherDefense::Glide() {
    FadeStart += Time::Delta();
    // The cap makes the last step land on cameraEndPos, however late its frame comes.
    const float FadeAge = Utility::CubicEaseInOut(std::min(FadeStart, kGlideSeconds), 0, 1, kGlideSeconds);
    Holder().SetPosition(Lerp(cameraStartPos, cameraEndPos, FadeAge));
    cam->fieldOfView = Lerp(zoomMax, startZoom, FadeAge);
    if (FadeStart <= kGlideSeconds) return;
    InFade = false;
    canCameraPan = true;
    currentZoom = startZoom;
}

void OtherDefense::Pan() {
    if (!clicked) return BeginPan();
    panning = false;
    if (glm::distance(TapPosition(), lastMousePosition) <= dragThreshold) return;
    dragged = true;
    if (canCameraPan) PanToFinger();
    // Left alone below the threshold, so that slow movements add up until they count. It also
    // follows the finger while the glide bars panning, or the view would jump once the glide ends.
    lastMousePosition = TapPosition();
}

}  // namespace zorvers
