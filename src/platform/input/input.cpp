/*
 * Turns a queue of input events into one steady picture of touches, wheel and keys per frame.
 * InputFeed only appends closures to the queue; BeginFrame, handed to the engine for the input
 * phase, clears what lasted one frame and then runs the closures in order, and the Input queries
 * read the result. A closure that returns false stays at the front and holds back all behind it
 * until the next frame, which keeps quick presses and releases visible. Nothing here locks, so
 * feeding and reading must happen on the thread that runs the frames.
 */
#include "platform/input/input.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <set>

#include "platform/scene/engine.h"

namespace zorvers {
namespace {

constexpr float kPinchPixelsPerNotch = 60;

struct State {
    /// An event returns false when it has to wait for the next frame.
    std::deque<std::function<bool()>> queue;
    // In order of pressing. The first one drives the pointer, and when it is gone the next takes
    // its place.
    std::vector<Touch> touches;
    Vec2 pointer;
    float wheel = 0;
    std::set<Key> held, pressed, released;
    std::vector<Keystroke> keystrokes;
    bool enteringText = false;
    // Hides keys from the key queries only. The sets below it stay up to date, so a key still down
    // reads as held again once this clears.
    bool keysSwallowed = false;
};

State state;
const ResetAtLaunch statics{state};

Touch* FindTouch(int id) {
    const auto found = std::ranges::find(state.touches, id, &Touch::id);
    return found == state.touches.end() ? nullptr : &*found;
}

bool FirstTouchIs(TouchPhase phase) { return !state.touches.empty() && state.touches[0].phase == phase; }

void MoveTouch(Touch& touch, Vec2 position) {
    // Adds up, so several moves in one frame give their total, and Pinch can work back to where
    // the touch was at the start of the frame.
    touch.delta += position - touch.position;
    touch.position = position;
    if (touch.delta != Vec2{}) touch.phase = TouchPhase::Moved;
}

/// The keys of a button, as the axes read them.
std::vector<Key> KeysOfButton(std::string_view name) {
    if (name == "Jump") return {Key::Space};
    if (name == "Down") return {Key::Down, Key::S};
    throw std::invalid_argument{"there is no button named " + std::string{name}};
}

bool AnyKeyOf(std::string_view button, bool (*is)(Key)) { return std::ranges::any_of(KeysOfButton(button), is); }

// A tap queued whole takes three frames: the press shows as Began while its release waits, the
// next frame turns Began into Stationary and lets the release make it Ended, and the one after
// that erases the touch.
void BeginFrame() {
    std::erase_if(state.touches, [](const Touch& touch) { return touch.Gone(); });
    for (Touch& touch : state.touches) touch = {touch.id, TouchPhase::Stationary, touch.position, {}};
    state.wheel = 0;
    state.pressed.clear();
    state.released.clear();
    state.keystrokes.clear();
    // The key that ends the entry must not reach the game in the same frame.
    state.keysSwallowed = state.enteringText;
    while (!state.queue.empty() && state.queue.front()()) state.queue.pop_front();
    if (!state.touches.empty()) state.pointer = state.touches[0].position;
}

const EngineTask task{Phase::Input, BeginFrame};

}  // namespace

std::optional<Key> KeyNamed(std::string_view name) {
    constexpr std::string_view kInOrder = "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234567890";
    // The string follows the enum's order, with 0 after 9: "7" is at offset 32, and 4 + 32 is
    // Digit7. The size check keeps out "" and "AB", which find would also accept.
    if (name.size() == 1 && kInOrder.find(name) != std::string_view::npos)
        return Key(static_cast<int>(Key::A) + kInOrder.find(name));
    constexpr std::pair<std::string_view, Key> kNamed[] = {
        {"Enter", Key::Enter}, {"Escape", Key::Escape}, {"Back", Key::Escape}, {"Backspace", Key::Backspace},
        {"Tab", Key::Tab},     {"Space", Key::Space},   {"Home", Key::Home},   {"Delete", Key::Delete},
        {"End", Key::End},     {"Right", Key::Right},   {"Left", Key::Left},   {"Down", Key::Down},
        {"Up", Key::Up}};
    for (const auto& [known, key] : kNamed) {
        if (known == name) return key;
    }
    return std::nullopt;
}

const std::vector<Touch>& Input::Touches() { return state.touches; }
Vec2 Input::PointerPosition() { return state.pointer; }
bool Input::PointerDown() { return FirstTouchIs(TouchPhase::Began); }
// A touch in its last frame counts as up and no longer as held, while its first frame counts as
// both down and held.
bool Input::PointerHeld() { return !state.touches.empty() && !PointerUp(); }
bool Input::PointerUp() { return !state.touches.empty() && state.touches[0].Gone(); }
float Input::Wheel() { return state.wheel; }
void Input::UseWheel() { state.wheel = 0; }

float Input::Pinch() {
    if (state.touches.size() != 2) return state.wheel * kPinchPixelsPerNotch;
    const Touch &a = state.touches[0], &b = state.touches[1];
    // Distance now less distance before this frame's deltas. Fingers at x 100 and 200 that moved
    // by -10 and +10 were 80 apart and are now 100 apart, which gives 20.
    return glm::distance(a.position, b.position) - glm::distance(a.position - a.delta, b.position - b.delta);
}

bool Input::KeyDown(Key key) { return !state.keysSwallowed && state.pressed.contains(key); }
bool Input::KeyHeld(Key key) { return !state.keysSwallowed && state.held.contains(key); }
bool Input::KeyUp(Key key) { return !state.keysSwallowed && state.released.contains(key); }

// Two keys for the same direction count once, and opposite ones cancel: Right with A held gives 0.
// An unknown name throws.
float Input::Axis(std::string_view name) {
    const auto either = [](Key a, Key b) { return KeyHeld(a) || KeyHeld(b) ? 1.f : 0.f; };
    if (name == "Horizontal") return either(Key::Right, Key::D) - either(Key::Left, Key::A);
    if (name == "Vertical") return either(Key::Up, Key::W) - either(Key::Down, Key::S);
    throw std::invalid_argument{"there is no axis named " + std::string{name}};
}

bool Input::ButtonDown(std::string_view name) { return AnyKeyOf(name, KeyDown); }
bool Input::ButtonHeld(std::string_view name) { return AnyKeyOf(name, KeyHeld); }
bool Input::ButtonUp(std::string_view name) { return AnyKeyOf(name, KeyUp); }

const std::vector<Keystroke>& Input::Keystrokes() { return state.keystrokes; }
bool Input::IsEnteringText() { return state.enteringText; }
void Input::SetEnteringText(bool entering) { state.enteringText = entering; }
void Input::SwallowKeys() { state.keysSwallowed = true; }

void InputFeed::Press(int touchId, Vec2 position) {
    state.queue.push_back([=] {
        // A touch with this id that is still held makes the press a no-op. One that has just gone
        // makes it wait until BeginFrame has erased the old touch, so the two never merge.
        if (const Touch* touch = FindTouch(touchId)) return !touch->Gone();
        state.touches.push_back({touchId, TouchPhase::Began, position, {}});
        return true;
    });
}

void InputFeed::Move(int touchId, Vec2 position) {
    state.queue.push_back([=] {
        Touch* touch = FindTouch(touchId);
        // Waiting on Began lets readers see the touch where it went down. Waiting on a gone touch
        // keeps its final position for that frame; afterwards a move of id 0 is plain hovering.
        if (touch && (touch->phase == TouchPhase::Began || touch->Gone())) return false;
        if (touch)
            MoveTouch(*touch, position);
        else if (touchId == 0)
            state.pointer = position;
        return true;
    });
}

void InputFeed::Release(int touchId, Vec2 position) {
    state.queue.push_back([=] {
        Touch* touch = FindTouch(touchId);
        if (!touch || touch->phase == TouchPhase::Cancelled) return true;
        if (touch->phase == TouchPhase::Began) return false;
        // Must come before the phase is set, since a change of position sets Moved and would hide
        // the end of the touch.
        MoveTouch(*touch, position);
        touch->phase = TouchPhase::Ended;
        return true;
    });
}

void InputFeed::Cancel(int touchId) {
    state.queue.push_back([=] {
        Touch* touch = FindTouch(touchId);
        // A touch that has already ended keeps that phase, so a late cancel cannot undo a release.
        if (!touch || touch->Gone()) return true;
        if (touch->phase == TouchPhase::Began) return false;
        touch->phase = TouchPhase::Cancelled;
        return true;
    });
}

void InputFeed::Wheel(float notches) {
    state.queue.push_back([=] {
        state.wheel += notches;
        return true;
    });
}

void InputFeed::PressKey(Key key) {
    state.queue.push_back([=] {
        // A key released in this frame must show as released before it can go down again.
        if (state.released.contains(key)) return false;
        // insert reports false for a key already held, so a repeat adds a keystroke but no second
        // press.
        if (state.held.insert(key).second) state.pressed.insert(key);
        state.keystrokes.push_back({{}, key});
        return true;
    });
}

void InputFeed::ReleaseKey(Key key) {
    state.queue.push_back([=] {
        if (state.pressed.contains(key)) return false;
        // Releasing a key that was not held changes nothing and reports no release.
        if (state.held.erase(key)) state.released.insert(key);
        return true;
    });
}

void InputFeed::Type(std::string text) {
    state.queue.push_back([text = std::move(text)] {
        state.keystrokes.push_back({text, std::nullopt});
        return true;
    });
}

}  // namespace zorvers
