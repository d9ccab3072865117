#pragma once

#include <gtest/gtest.h>

#include "platform/scene/object.h"
#include "platform/ui/canvas.h"
#include "playtest/playtest.h"
#include "playtest/targets.h"
#include "server/server.h"
#include "tutorial/tutorial_manager.h"
#include "tutorial/tutorial_stages.h"

namespace zorvers {

/// A game resumed at a stage and step of the tutorial, as a store left by an earlier run would leave it.
struct GuidedGame {
    Playtest game;

    /// A veteran, past every level; or, with `levelsOpen`, a new player who has come as far as that level.
    GuidedGame(TutorialStates stage, int step, int levelsOpen = 0, std::string_view scene = "Castle",
               Language language = Language::English)
        : game({.language = language, .veteran = levelsOpen == 0}) {
        if (levelsOpen > 0) {
            game.UntilScene("DefenseEditor");
            game.Server().OpenSingleLevels(Preferences::GetString("Username"), levelsOpen);
        }
        ResumeAt(game, stage, step);
        game.UntilScene(scene);
    }
};

/// Watches the cinematic, answering the taps that it waits for, until the target shows.
inline void WatchUntil(Playtest& game, std::string_view target, float patience = 90) {
    for (float waited = 0; !game.Sees(target); waited += 0.5f) {
        if (waited > patience) throw PlaytestError(fmt::format("the cinematic never showed {}", target));
        for (const char* answer : {"GiveMeFive", "Tutorial Canvas/AttackButton"}) {
            if (const std::vector<Sighting> seen = Look(answer); !seen.empty() && seen.front().obstacle.empty())
                game.Tap(answer);
        }
        game.Wait(0.5f);
    }
}

/// The tip of the hand touches the target: it lies on the target's rectangle, or within a finger's width of it.
inline void ExpectHandOn(Playtest& game, std::string_view target) {
    game.Wait(0.6f);
    const Ref<Object> hand = Object::FindInScene("HelperPointer");
    ASSERT_TRUE(hand) << "no hand points at " << target;
    const std::vector<Sighting> seen = Look(target);
    ASSERT_FALSE(seen.empty()) << target << " is not to be seen";
    const Rect area = Canvas::ScreenRect(*seen.front().object);
    // The finger's tip is the hand's own point.
    const Vec2 tip = Canvas::LocalToScreen(*hand, {});
    constexpr float kFinger = 24;
    EXPECT_TRUE(tip.x > area.min.x - kFinger && tip.x < area.max.x + kFinger && tip.y > area.min.y - kFinger &&
                tip.y < area.max.y + kFinger)
        << "the hand touches " << tip.x << "," << tip.y << ", not " << target;
}

}  // namespace zorvers
