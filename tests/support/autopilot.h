#pragma once

#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "run/player_controller.h"

namespace zorvers {

/// Steers the hero rightwards through a simple land as a beginner would: it jumps at gaps and steps, bounces between
/// walls and climbs chains, but heeds no trap. Call Step before each frame.
class Autopilot {
public:
    enum class Controls { Keys, Touches };

    explicit Autopilot(Controls controls = Controls::Keys) : controls(controls) {}

    void Step() {
        const PlayerController& hero = *PlayerController::instance;
        const Vec3 at = hero.Owner().Position();
        const PlayerState state = hero.playerState.currentState;
        framesOnChain = state == PlayerState::Chain ? framesOnChain + 1 : 0;
        bool jump = false;
        if (state == PlayerState::Ground) {
            heading = 1;
            jump = !Physics::Raycast({at + Vec3{0.1f, 0.5f, 0}, -kUp}, 1, kSolidLayers) ||
                   !Physics::OverlapBox(at + Vec3{1.7f, 1.4f, 0}, {1.1f, 1.1f, 0.4f}, kSolidLayers).empty();
        } else if (state == PlayerState::Wall) {
            heading = -Sign(hero.Owner().Forward().x);
            jump = true;
        } else if (state == PlayerState::Chain) {
            jump = framesOnChain > 50;
        }
        Steer(state == PlayerState::Chain && !jump ? Vec2{0, 1} : Vec2{heading, 0});
        if (--framesToNextJump < 0 && jump) PressJump();
    }

    void LetGo() { Steer({}); }

private:
    static inline const Vec2 kStick{220, 200}, kJumpSpot{1000, 260};

    void Steer(Vec2 way) {
        const Vec2 before = std::exchange(steering, way);
        if (way == before) return;
        if (controls == Controls::Keys) {
            for (const auto& [key, held] :
                 {std::pair{Key::Left, way.x < 0}, {Key::Right, way.x > 0}, {Key::Up, way.y > 0}})
                held ? InputFeed::PressKey(key) : InputFeed::ReleaseKey(key);
        } else if (way == Vec2{}) {
            InputFeed::Release(0, kStick);
        } else if (before == Vec2{}) {
            InputFeed::Press(0, kStick);
            // The thumb slides in the next frame.
            steering = Vec2{-1};
        } else {
            InputFeed::Move(0, kStick + way * 70.f);
        }
    }

    void PressJump() {
        framesToNextJump = 10;
        if (controls == Controls::Keys) {
            InputFeed::PressKey(Key::Space);
            InputFeed::ReleaseKey(Key::Space);
        } else {
            InputFeed::Press(1, kJumpSpot);
            InputFeed::Release(1, kJumpSpot);
        }
    }

    Controls controls;
    Vec2 steering{0};
    float heading = 1;
    int framesOnChain = 0, framesToNextJump = 0;
};

}  // namespace zorvers
