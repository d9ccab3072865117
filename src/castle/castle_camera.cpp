/*
 * Moves the camera rig by glides, drags, pinches and the wheel, and turns taps into room
 * selections. Depth is negative: zoomMax, at -95, is the far end and zoomMin, at -29, the near
 * one. GlideTo locks panning until AdvanceGlide reaches the end and StopGlide unlocks it. A touch
 * passes from BeginTouch through HoldTouch to EndTouch, which either picks a room or leaves Coast
 * to carry the drag on. currentCameraZ must match the rig's z, since MoveRig writes it back with
 * each move.
 */
#include "castle/castle.h"
#include "castle/room.h"
#include "core/services/utility.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/scene/engine.h"
#include "platform/scene/time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/pointer.h"
#include "tutorial/tutorial_manager.h"

namespace zorvers {

namespace {

constexpr float kLongPressSeconds = 0.5f;

}  // namespace

void Castle::StartOpeningGlide() {
    // The resting place is read before the rig is lifted to y 27 and z -104.5, as it is where the
    // glide must end.
    const Vec3 home = cameraHolder->Position();
    cameraHolder->SetPosition({home.x, 27, zoomMax * 1.1f});
    GlideTo(home, 1.5f, 0.7f);
    // Set after GlideTo, whose StopGlide would clear it; the delayed start clears it again.
    inOpenningDelay = true;
}

void Castle::ZoomOut(bool defaultPos) {
    RoomUnselect();
    GlideTo({Vec2{defaultPos ? kHomeView : cameraHolder->Position()}, zoomMax}, 1, 0);
}

void Castle::GlideTo(Vec3 end, float seconds, float delay) {
    // Cancels a glide still waiting for its delay, so the latest request wins.
    StopGlide();
    canCameraPan = false;
    cameraEndPos = end;
    const auto begin = [this, seconds] {
        // Read when the glide begins, not when it is requested, because the rig may move during
        // the delay.
        cameraStartPos = cameraHolder->Position();
        autoZoomStartTime = 0;
        autoZoomDuration = seconds;
        inZoom = true;
        inOpenningDelay = false;
    };
    if (delay > 0) return CallLater("Glide", delay, begin);
    begin();
}

void Castle::StopGlide() {
    CancelCalls("Glide");
    inZoom = inOpenningDelay = doSmoothRelease = false;
    canCameraPan = true;
}

void Castle::CastleCamera(bool active, Vec3 position) {
    StopGlide();
    cameraHolder->SetActive(active);
    cameraHolder->SetPosition(position);
    // Without this, the next pan or zoom would jump back to the old depth.
    currentCameraZ = position.z;
}

void Castle::BackToDefault() {
    StopGlide();
    // Any glide is stopped regardless, but the rig is moved only in this tutorial stage.
    if (TutorialManager::CurrentTutorialState != TutorialStates::IntroducingUpgradeCard) return;
    cameraHolder->SetPosition({-15, -21, -95});
    currentCameraZ = -95;
}

void Castle::AdvanceGlide() {
    // Capped at the duration, so the last step lands exactly on the end position.
    autoZoomStartTime = std::min(autoZoomStartTime + Time::Delta(), autoZoomDuration);
    cameraHolder->SetPosition(
        Lerp(cameraStartPos, cameraEndPos, Utility::CubicEaseInOut(autoZoomStartTime, 0, 1, autoZoomDuration)));
    currentCameraZ = cameraHolder->Position().z;
    if (autoZoomStartTime >= autoZoomDuration) StopGlide();
}

void Castle::Coast() {
    // Zoom may overshoot the range a little; once the pinch is over, this eases the depth back to
    // the nearer limit.
    if (const float inRange = Clamp(currentCameraZ, zoomMax, zoomMin); !zooming && inRange != currentCameraZ) {
        currentCameraZ = SmoothDamp(currentCameraZ, inRange, Velocity, smoothTime, Time::Delta());
        cameraHolder->SetPosition({Vec2{cameraHolder->Position()}, currentCameraZ});
    }
    if (!doSmoothRelease) return;
    const float elapsed = std::min(Time::Now() - releaseTime, smoothReleaseDuration);
    // The eased share is applied to the current position rather than the starting one, so the rig
    // closes in faster than the curve alone would bring it.
    MoveRig(Lerp(Vec2{cameraHolder->Position()}, releaseVector,
                 Utility::CubicEaseOut(elapsed, 0, 1, smoothReleaseDuration)));
    doSmoothRelease = elapsed < smoothReleaseDuration;
}

void Castle::MoveRig(Vec2 position) {
    // At z -62, halfway, the limits are 34 across and 30.5 up or down. Unclamped, they keep
    // narrowing past the far end, to about 28.8 across at -105.
    const Vec2 limit = LerpUnclamped(Vec2{panLimitXWhenZoomIsMin, panLimitYWhenZoomIsMin},
                                     Vec2{panLimitXWhenZoomIsMax, panLimitYWhenZoomIsMax},
                                     (currentCameraZ - zoomMin) / (zoomMax - zoomMin));
    cameraHolder->SetPosition({glm::clamp(position, -limit, limit), currentCameraZ});
}

void Castle::ReadTouches() {
    const std::vector<Touch>& touches = Input::Touches();
    if (touches.size() == 1) {
        // A touch taken away by the device picks nothing.
        if (touches[0].phase == TouchPhase::Cancelled) clicked = false;
        // After a pinch, the finger that remains neither drags nor picks until all fingers are
        // lifted.
        if (Pointer::IsOverUi() || zooming) return;
        if (clicked) return HoldTouch(touches[0].position);
        if (touches[0].phase == TouchPhase::Began) BeginTouch(touches[0].position);
    } else if (touches.size() == 2) {
        zooming = true;
        Zoom(Input::Pinch());
    } else {
        // EndTouch reads zooming to avoid picking after a pinch, so the flag is cleared only
        // afterwards.
        if (clicked) EndTouch();
        zooming = false;
        if (Input::Wheel() != 0) Zoom(Input::Pinch());
    }
}

void Castle::BeginTouch(Vec2 position) {
    clicked = true;
    temporarySelected = dragged = doSmoothRelease = false;
    clickAfterTime = 0;
    oldMousePosition = lastMousePosition = position;
    oldCameraHolderPostion = cameraHolder->Position();
    mouseClickedRoom = RoomAt(position);
}

void Castle::HoldTouch(Vec2 position) {
    // A press on a screen 1280 wide must move more than 12 pixels to become a drag; after that any
    // movement counts.
    const float dragThreshold = dragged ? 0 : std::floor(Engine::ScreenSize().x / 100);
    if (glm::distance(position, lastMousePosition) <= dragThreshold) {
        // A lifted finger reports its last place once more, which is no rest.
        if (!Input::Touches()[0].Gone()) panning = false;
        clickAfterTime += Time::Delta();
        // The exchange lets a long press pick once, and the flag then stops EndTouch from picking
        // again.
        if (!dragged && clickAfterTime > kLongPressSeconds && !std::exchange(temporarySelected, true)) Pick();
        return;
    }
    dragged = true;
    if (canCameraPan) {
        // At z -95 on a screen 720 high this is -142.5, so with panSpeed each pixel moves the rig
        // about 0.083 units, opposite to the finger.
        const float reach = currentCameraZ * Canvas::kReferenceSize.y / Engine::ScreenSize().y;
        MoveRig(oldCameraHolderPostion - (position - oldMousePosition) * panSpeed * reach);
        panning = true;
        releaseVector = Vec2{cameraHolder->Position()} - (position - lastMousePosition) * releaseSpeed * reach;
        releaseTime = Time::Now();
    }
    lastMousePosition = position;
}

void Castle::EndTouch() {
    clicked = false;
    if (dragged) {
        RoomUnselect();
        // A finger that rested before lifting has cleared panning, so the rig stays where it is.
        doSmoothRelease = panning;
    } else if (!temporarySelected) {
        if (SelectedRoom != mouseClickedRoom) RoomUnselect();
        if (!zooming) Pick();
    }
}

void Castle::Zoom(float pixels) {
    doSmoothRelease = false;
    // Allows z from -105 to -24, 10 beyond the far limit and 5 beyond the near one. A pinch of 50
    // pixels changes it by 5.
    currentCameraZ = Clamp(currentCameraZ + pixels * zoomSpeed, zoomMax - 10, zoomMin + 5);
    MoveRig(cameraHolder->Position());
}

Ref<Room> Castle::RoomAt(Vec2 screenPoint) const {
    const auto hit = Physics::Raycast(cam->ScreenRay(screenPoint), Physics::kEndless, RoomsLayer);
    // The collider may sit on a part of the room, so the room is sought among its parents; a miss
    // gives an empty reference.
    return hit ? hit->collider->Owner().GetInParent<Room>() : Ref<Room>{};
}

void Castle::Pick() {
    // A room with completed work is not selected by a tap.
    if (const Ref<Room> room = RoomAt(Input::PointerPosition()); room && !room->HasCompletedWork()) RoomSelect(room);
}

}  // namespace zorvers
