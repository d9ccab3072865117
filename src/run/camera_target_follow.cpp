/*
 * Moves the camera after the hero, or after the retry target while he is dead. Each enabled
 * component joins a roster, and a task in the effects phase calls Follow on every member. Follow
 * pushes a focus box along with the collider, then glides or tracks towards it, shakes, and clamps
 * to the editor's limits. The box must have been set by SetFocusArea first, or Follow does
 * nothing.
 */
#include "run/camera_target_follow.h"

#include "core/data/database.h"
#include "land/editor/defense.h"
#include "platform/base/random.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/collider.h"
#include "platform/scene/engine.h"
#include "platform/scene/roster.h"
#include "platform/scene/time.h"
#include "run/input_manager.h"
#include "run/player_health_manager.h"
#include "run/player_manager.h"
#include "run/replay/replay_manager.h"
#include "run/replay/replay_player_controller.h"

namespace zorvers {
namespace {

// Any earlier, and the camera would chase the 50 Hz steps of a hero that is drawn between them.
const EngineTask follow{Phase::Effects,
                        [] { Roster<CameraTargetFollow>::ForEach([](CameraTargetFollow& each) { each.Follow(); }); }};

/// How far a range must move to hold another.
float Shift(float low, float high, float innerLow, float innerHigh) {
    // For a range of 0 to 10, an inner one of 8 to 12 gives 2, one of -3 to 5 gives -3, and one
    // that fits gives 0.
    return innerLow < low ? innerLow - low : innerHigh > high ? innerHigh - high : 0;
}

float Steering() {
    if (Database::PlayerMode == PlayerMode::Replay) return ReplayManager::HorizontalAxis();
    return InputManager::CurrentInput().x;
}

}  // namespace

// The box reaches a third of size.x to either side, so it is two thirds as wide as `size` says,
// and it stands on the collider's lower edge. The sides read `center`, which must be declared
// before them.
CameraTargetFollow::FocusArea::FocusArea(const Bounds& bounds, Vec2 size)
    : center{bounds.Center().x, bounds.min.y + size.y / 2},
      left(center.x - size.x / 3),
      right(center.x + size.x / 3),
      top(bounds.min.y + size.y),
      bottom(bounds.min.y) {}

void CameraTargetFollow::FocusArea::Update(const Bounds& bounds) {
    // This is the distance moved in this update, not a speed per second; it is 0 while the
    // collider stays inside the box.
    velocity = {Shift(left, right, bounds.min.x, bounds.max.x), Shift(bottom, top, bounds.min.y, bounds.max.y)};
    left += velocity.x;
    right += velocity.x;
    bottom += velocity.y;
    top += velocity.y;
    center = Vec2{left + right, top + bottom} / 2.f;
}

void CameraTargetFollow::OnEnable() { Roster<CameraTargetFollow>::Join(*this); }

void CameraTargetFollow::OnDisable() { Roster<CameraTargetFollow>::Leave(*this); }

void CameraTargetFollow::OnStart() {
    // The target is replaced before the box is built, because SetFocusArea measures it.
    if (Database::PlayerMode == PlayerMode::Replay) target = ReplayPlayerController::instance->Owner().Get<Collider>();
    SetFocusArea();
}

void CameraTargetFollow::SetFocusArea() { focusArea = FocusArea{target->WorldBounds(), focusAreaSize}; }

void CameraTargetFollow::ShakeCamera(float power, float duration) {
    shakeAmount = power;
    shakeTimer = duration;
}

void CameraTargetFollow::SetLerpValues(bool active, float elapsed) {
    activePlayer = active;
    currentLerpTime = elapsed;
}

void CameraTargetFollow::Follow() {
    const bool dead = PlayerManager::CurrentSituation == PlayerSituation::Dead;
    const Ref<Collider> followed = dead ? OnRetryTarget : target;
    // While dead, the camera waits until GotoPlayerStartPosition is set. The flag is cleared on
    // arrival, so the respawn particles play once per request.
    if (!focusArea || !followed || (dead && !GotoPlayerStartPosition)) return;
    focusArea->Update(followed->WorldBounds());
    const Vec2 focus = focusArea->center + Vec2{0, verticalOffset};

    if (dead) {
        if (Glide(focus)) {
            GotoPlayerStartPosition = false;
            PlayerHealthManager::instance->PlayerRespawnParticle->Play();
        }
    } else if (!activePlayer && Database::PlayerMode == PlayerMode::Edit) {
        activePlayer = Glide(focus);
    } else {
        Track(focus);
    }
    // The shake comes before the clamp, so it cannot carry the camera past the limits.
    Shake();
    if (Defense::instance) {
        const Vec3 limit{Defense::instance->panXLimitWhenZoomIsMax, Defense::instance->panYLimitWhenZoomIsMax, 0};
        const Vec3 at = Owner().Position();
        Owner().SetPosition({Clamp(at.x, -limit.x, limit.x), Clamp(at.y, -limit.y, limit.y), at.z});
    }
}

bool CameraTargetFollow::Glide(Vec2 focus) {
    // The cap lets the comparison below hit lerpTime exactly. Each step starts from the current
    // position, so the last one, with a share of 1, lands on the goal even if that has moved.
    // Without SetLerpValues putting the time back, the next glide would arrive at once.
    currentLerpTime = std::min(currentLerpTime + Time::Delta(), lerpTime);
    const Vec3 goal{focus.x + currentLookAheadX, focus.y, ZOffset};
    Owner().SetPosition(Lerp(Owner().Position(), goal, currentLerpTime / lerpTime));
    return currentLerpTime == lerpTime;
}

void CameraTargetFollow::Track(Vec2 focus) {
    if (focusArea->velocity.x != 0) {
        const float lookAheadDirX = Sign(focusArea->velocity.x);
        const bool steered = Steering() * lookAheadDirX > 0;
        // A push that goes with the steering always sets the look-ahead. The first push without it
        // sets it once more, and later ones leave it alone until the player steers along again.
        if (steered || !lookAheadStopped) targetLookAheadX = lookAheadDirX * lookAheadDistanceX;
        lookAheadStopped = !steered;
    }
    const float delta = Time::Delta();
    currentLookAheadX = SmoothDamp(currentLookAheadX, targetLookAheadX, smoothLookVelocityX, lookSmoothTimeX, delta);
    const float y = SmoothDamp(Owner().Position().y, focus.y, smoothVelcoityY, verticalSmoothTime, delta);
    // Only the look-ahead and y are smoothed; x otherwise sticks to the box, so the hero cannot
    // outrun the camera sideways.
    Owner().SetPosition({focus.x + currentLookAheadX, y, ZOffset});
}

void CameraTargetFollow::Shake() {
    if (shakeTimer < 0) return;
    // The offset is not taken back, so Track eases y from the shaken position on the next frame.
    // The zero keeps the depth unchanged.
    Owner().SetPosition(Owner().Position() + Random().InsideUnitSphere() * Vec3{shakeAmount, shakeAmount, 0});
    shakeTimer -= Time::Delta();
}

}  // namespace zorvers
