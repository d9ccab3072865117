#pragma once

#include "platform/input/input.h"
#include "playtest/beginner.h"
#include "playtest/playtest.h"
#include "run/player_manager.h"

namespace zorvers {

/// Steers the hero rightwards through a simple land as a beginner would, by keys or by touches. Call Step before each
/// frame.
class Autopilot {
public:
    enum class Controls { Keys, Touches };

    explicit Autopilot(Controls controls = Controls::Keys) : controls(controls) {}

    void Step() {
        const Beginner::Choice choice = beginner.Next();
        Steer(choice.way);
        if (choice.jump) PressJump();
    }

    void LetGo() { Steer({}); }

    /// Steers while the hero is alive, for at most `seconds` of game time, and then lets go.
    void Drive(Playtest& game, float seconds) {
        for (; seconds > 0 && PlayerManager::CurrentSituation == PlayerSituation::Alive;
             seconds -= Playtest::kFrameSeconds) {
            Step();
            game.Frame();
        }
        LetGo();
    }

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
    Beginner beginner;
};

}  // namespace zorvers
