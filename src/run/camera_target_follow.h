#pragma once

#include <optional>

#include "platform/scene/object.h"

namespace zorvers {

/// Keeps the runner in view: loosely, looking ahead, and within the editor's pan limits.
class CameraTargetFollow : public Component {
public:
    /// A box that the runner pushes along with it.
    struct FocusArea {
        Vec2 center{0}, velocity{0};
        float left = 0, right = 0, top = 0, bottom = 0;

        FocusArea(const Bounds& bounds, Vec2 size);
        void Update(const Bounds& bounds);
    };

    /// The hero, whose place the puppet takes in a replay.
    Ref<Collider> target;
    Ref<Collider> OnRetryTarget;
    float verticalOffset = 1, ZOffset = -21;
    float lookAheadDistanceX = 4, lookSmoothTimeX = 0.5f, verticalSmoothTime = 0.18f;
    Vec2 focusAreaSize{3, 5};
    /// The length of a glide.
    float lerpTime = 1.5f;
    bool GotoPlayerStartPosition = false;

    void SetFocusArea();
    void ShakeCamera(float power, float duration);
    void SetLerpValues(bool active, float elapsed);
    /// Shortens the running glide.
    void SetLerpValue() { currentLerpTime = 1; }

    /// Runs once a frame, when the runner stands where it will be drawn.
    void Follow();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

    /// True on arrival.
    bool Glide(Vec2 focus);
    void Track(Vec2 focus);
    void Shake();

    /// None until the start.
    std::optional<FocusArea> focusArea;
    float shakeTimer = -1, shakeAmount = 0;
    float currentLookAheadX = 0, targetLookAheadX = 0;
    float smoothLookVelocityX = 0, smoothVelcoityY = 0;
    float currentLerpTime = 0;
    bool activePlayer = false, lookAheadStopped = false;
};

}  // namespace zorvers
