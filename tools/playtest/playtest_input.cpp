/*
 * Turns targets, screen points and keys into simulated input, and steps the game a frame at a time
 * so that it reacts. Time here is a count of frames of kFrameSeconds, not a clock, so a wait takes
 * the same number of frames on a slow machine as on a fast one. A named target goes through Reach,
 * which waits until it can be touched and gives a position for InputFeed. The last touch position
 * stays in `finger`, where a move starts and a release happens. A wait that runs out throws a
 * PlaytestError that lists what the screen shows.
 */
#include "platform/scene/scenes.h"
#include "playtest/playtest.h"
#include "run/attack.h"
#include "run/player_manager.h"

namespace zorvers {
namespace {

constexpr int kFinger = 0;
constexpr float kTapPatience = 10;

}  // namespace

void Playtest::Wait(float seconds) {
    // At least one frame runs, even for zero seconds.
    for (int frames = std::max(1, RoundToInt(seconds / kFrameSeconds)); frames > 0; --frames) Frame();
}

void Playtest::Until(std::string_view what, const std::function<bool()>& done, float patience) {
    // Tests before each frame, so a condition that already holds costs none. With patience for 3
    // frames it tests four times, the last after the third frame, and then throws.
    for (int frames = RoundToInt(patience / kFrameSeconds); !done(); Frame()) {
        if (frames-- <= 0)
            throw PlaytestError{fmt::format("waited {} s for {} in the scene {}, which shows:\n{}", patience, what,
                                            Scenes::Current(), DescribeUi())};
    }
}

void Playtest::UntilTheRunStarts(float patience) {
    Until(
        "the run", [] { return PlayerManager::CurrentSituation == PlayerSituation::Alive; }, patience);
}

bool Playtest::SearchFor(const std::string& owner, int tries) {
    Tap("ZorvCenterButton");
    Tap("FindMatch");
    Tap("ElixirToHealth/OnlineAttack");
    UntilScene("DefenseEditor");
    // `shown` counts the lands passed over, so tries + 1 lands are compared: with tries = 3 the
    // fourth land is still checked before giving up.
    for (int shown = 0; Attack::instance->SelectedLandToAttack->User.name != owner; ++shown) {
        if (shown == tries) return false;
        // Read before the tap, because the tap itself runs frames in which the next land may
        // already arrive.
        const int action = Attack::instance->userLandActionID;
        Tap("ViewMode/Next Button");
        Until("the next land", [&] { return Attack::instance->userLandActionID != action; });
        UntilScene("DefenseEditor");
    }
    return true;
}

void Playtest::Until(std::string_view target, float patience) {
    Until(
        target, [&] { return Sees(target); }, patience);
}

void Playtest::UntilGone(std::string_view target, float patience) {
    Until(
        fmt::format("{} to go", target), [&] { return !Sees(target); }, patience);
}

Vec2 Playtest::Reach(std::string_view target) {
    // Like a player, wait for a control that is still sliding in.
    std::optional<Vec2> last;
    std::string obstacle;
    int framesReachable = 0;
    const auto settled = [&] {
        const std::vector<Sighting> found = Look(target);
        const auto free = std::ranges::find(found, std::string{}, &Sighting::obstacle);
        if (free == found.end()) {
            obstacle = found.empty() ? "is not on the screen" : found.front().obstacle;
            last.reset();
            return false;
        }
        const std::optional<Vec2> before = std::exchange(last, free->position);
        // A bare screen point has no object and settles at once. An object must move less than
        // half a pixel between two looks. One that never rests is taken on the 61st look that
        // finds it reachable but moved.
        return !free->object || (before && (glm::distance(*before, *last) < 0.5f || ++framesReachable > 60));
    };
    for (int frames = RoundToInt(kTapPatience / kFrameSeconds); !settled(); Frame()) {
        if (frames-- <= 0)
            throw PlaytestError{
                fmt::format("{} {}. The scene {} shows:\n{}", target, obstacle, Scenes::Current(), DescribeUi())};
    }
    return *last;
}

void Playtest::Tap(std::string_view target) { TapAt(Reach(target)); }
void Playtest::TouchDown(std::string_view target) { TouchDownAt(Reach(target)); }

void Playtest::TapAt(Vec2 position) {
    TouchDownAt(position);
    TouchUp();
}

void Playtest::Drag(std::string_view from, std::string_view to, float seconds) {
    TouchDown(from);
    Until(to);
    // Takes the topmost match even when something covers it, unlike Reach.
    TouchMoveTo(Look(to).front().position, seconds);
    TouchUp();
}

void Playtest::TouchDownAt(Vec2 position) {
    InputFeed::Press(kFinger, finger = position);
    Wait(2 * kFrameSeconds);
}

void Playtest::TouchMoveTo(Vec2 position, float seconds) {
    const Vec2 start = finger;
    const int frames = std::max(1, RoundToInt(seconds / kFrameSeconds));
    for (int frame = 1; frame <= frames; ++frame) {
        // The last step has the fraction 1 and so ends on the position: 0 to 100 in four frames
        // gives 25, 50, 75, 100.
        InputFeed::Move(kFinger, finger = Lerp(start, position, static_cast<float>(frame) / frames));
        Frame();
    }
}

void Playtest::TouchUp() {
    InputFeed::Release(kFinger, finger);
    Wait(2 * kFrameSeconds);
}

void Playtest::TouchCancel() {
    InputFeed::Cancel(kFinger);
    Wait(2 * kFrameSeconds);
}

void Playtest::Wheel(std::string_view target, float notches) {
    InputFeed::Move(kFinger, Reach(target));
    InputFeed::Wheel(notches);
    Frame();
}

void Playtest::PressKey(Key key) {
    HoldKey(key);
    ReleaseKey(key);
}

void Playtest::HoldKey(Key key) {
    InputFeed::PressKey(key);
    Frame();
}

void Playtest::ReleaseKey(Key key) {
    InputFeed::ReleaseKey(key);
    Frame();
}

void Playtest::Type(std::string text) {
    // Typing does not focus a field, so a tap on one has to come first.
    if (!Input::IsEnteringText()) throw PlaytestError{"no text field has the focus"};
    InputFeed::Type(std::move(text));
    Frame();
}

}  // namespace zorvers
