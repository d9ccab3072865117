#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/math.h"

namespace zorvers {

/// Keys by their place on the keyboard. The values are USB usage ids.
enum class Key {
    A = 4,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    Digit0,
    Enter,
    Escape,
    Backspace,
    Tab,
    Space,
    Home = 74,
    Delete = 76,
    End,
    Right = 79,
    Left,
    Down,
    Up,
    KeypadEnter = 88,
};

/// "A", "7", "Space", "Left" and so on.
std::optional<Key> KeyNamed(std::string_view name);

/// A touch is Cancelled, not Ended, when the device took it away (the window lost the focus while it was held): it
/// is gone as a lifted one is, but it asked for nothing where it was let go.
enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

struct Touch {
    /// The mouse is 0.
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    /// In screen pixels from the bottom left.
    Vec2 position, delta;

    /// Ended or cancelled: this is its last frame.
    bool Gone() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

/// Text or an editing key, in the order typed.
struct Keystroke {
    std::string text;
    std::optional<Key> key;
};

/// What the player does in this frame. Every reader sees the same.
class Input {
public:
    /// A lifted touch is still here, as Ended (or Cancelled), for one frame.
    static const std::vector<Touch>& Touches();
    /// The first touch, or the mouse. It keeps its last position.
    static Vec2 PointerPosition();
    static bool PointerDown();
    static bool PointerHeld();
    static bool PointerUp();
    /// Notches of the wheel, positive away from the player; 0 when the UI has used them.
    static float Wheel();
    /// By how many pixels two fingers moved apart in this frame. The wheel counts as such a pinch.
    static float Pinch();

    /// While a text is being entered these all read as idle.
    static bool KeyDown(Key key);
    static bool KeyHeld(Key key);
    static bool KeyUp(Key key);
    static bool BackPressed() { return KeyDown(Key::Escape); }
    /// "Horizontal" or "Vertical", from the arrows and WASD: -1, 0 or 1.
    static float Axis(std::string_view name);
    /// "Jump" (Space) or "Down" (the down arrow or S).
    static bool ButtonDown(std::string_view name);
    static bool ButtonHeld(std::string_view name);
    static bool ButtonUp(std::string_view name);

    static const std::vector<Keystroke>& Keystrokes();
    static bool IsEnteringText();
    static void SetEnteringText(bool entering);
    static void UseWheel();
    /// Makes every key read as idle for the rest of this frame.
    static void SwallowKeys();
};

/// Where the window and the playtest tool put events. They show in the next frame; a press and its release never
/// share a frame.
class InputFeed {
public:
    static void Press(int touchId, Vec2 position);
    /// Also for the mouse while no button is down.
    static void Move(int touchId, Vec2 position);
    static void Release(int touchId, Vec2 position);
    /// Takes a held touch away where it is, with no release.
    static void Cancel(int touchId);
    static void Wheel(float notches);
    /// Pressing a held key again is a repeat, which only text entry sees.
    static void PressKey(Key key);
    static void ReleaseKey(Key key);
    static void Type(std::string text);
};

}  // namespace zorvers
