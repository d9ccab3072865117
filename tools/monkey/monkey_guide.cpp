#include <fmt/format.h>

#include <optional>

#include "monkey/monkey.h"
#include "platform/input/input.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "playtest/beginner.h"
#include "run/player_controller.h"
#include "run/player_manager.h"
#include "tutorial/tutorial_manager.h"

namespace zorvers {
namespace {

bool InTutorialRun() {
    return TutorialManager::instance && PlayerController::instance &&
           PlayerManager::CurrentSituation == PlayerSituation::Alive;
}

/// The tip of the tutorial's pointing hand, where a player who follows it would tap; none without a hand.
std::optional<Vec2> PointedAt() {
    const Ref<Object> hand = Object::FindInScene("HelperPointer");
    if (!hand || !hand->ActiveInTree()) return {};
    return Canvas::LocalToScreen(*hand, {});
}

void Steer(Vec2 way) {
    for (const auto& [key, held] : {std::pair{Key::Left, way.x < 0}, {Key::Right, way.x > 0}, {Key::Up, way.y > 0}})
        held ? InputFeed::PressKey(key) : InputFeed::ReleaseKey(key);
}

}  // namespace

void Monkey::FollowGuide() {
    if (InTutorialRun()) return RunAStretch();
    const std::optional<Vec2> tip = TutorialManager::instance ? PointedAt() : std::nullopt;
    if (!tip) return TapControl();
    Say(fmt::format("tap where the hand points, {:.0f} {:.0f}", tip->x, Engine::ScreenSize().y - tip->y));
    game.TapAt(*tip);
    Wait(Uniform(0.3f, 1.5f));
}

void Monkey::RunAStretch() {
    const float seconds = Uniform(2, 15);
    Say(fmt::format("run on for {:.1f} s", seconds));
    Beginner beginner;
    for (float left = seconds; left > 0 && InTutorialRun(); left -= Playtest::kFrameSeconds) {
        const Beginner::Choice choice = beginner.Next();
        Steer(choice.way);
        if (choice.jump) {
            InputFeed::PressKey(Key::Space);
            InputFeed::ReleaseKey(Key::Space);
        }
        try {
            game.Frame();
        } catch (const PlaytestError& error) {
            Note(error.what());
            break;
        }
    }
    Steer({});
}

}  // namespace zorvers
