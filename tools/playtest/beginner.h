#pragma once

#include "core/layers.h"
#include "platform/physics/physics.h"
#include "run/player_controller.h"

namespace zorvers {

/// Steers the hero as a careful beginner would: it runs on, jumps at gaps and steps, bounces between walls and climbs
/// chains, but heeds no trap. Ask it once for each frame.
class Beginner {
public:
    struct Choice {
        /// Where the stick points: along x to run, up to climb.
        Vec2 way;
        bool jump = false;
    };

    /// `back` turns the run round while the hero is on the ground.
    Choice Next(bool back = false) {
        const PlayerController& hero = *PlayerController::instance;
        const Vec3 at = hero.Owner().Position();
        const PlayerState state = hero.playerState.currentState;
        framesOnChain = state == PlayerState::Chain ? framesOnChain + 1 : 0;
        bool wantsJump = false;
        if (state == PlayerState::Ground) {
            heading = back ? -1.f : 1.f;
            wantsJump =
                !Physics::Raycast({at + Vec3{0.1f * heading, 0.5f, 0}, -kUp}, 1, kSolidLayers) ||
                !Physics::OverlapBox(at + Vec3{1.7f * heading, 1.4f, 0}, {1.1f, 1.1f, 0.4f}, kSolidLayers).empty();
        } else if (state == PlayerState::Wall) {
            heading = -Sign(hero.Owner().Forward().x);
            wantsJump = true;
        } else if (state == PlayerState::Chain) {
            wantsJump = framesOnChain > 50;
        }
        Choice choice{state == PlayerState::Chain && !wantsJump ? Vec2{0, 1} : Vec2{heading, 0}};
        // A jump held down does nothing more, so presses come no faster than a player's.
        if (--framesToNextJump < 0 && wantsJump) {
            framesToNextJump = 10;
            choice.jump = true;
        }
        return choice;
    }

private:
    float heading = 1;
    int framesOnChain = 0, framesToNextJump = 0;
};

}  // namespace zorvers
