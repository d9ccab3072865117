/*
 * Turns touches, keys and the virtual stick into steering, jumps and downward moves. Each frame
 * OnUpdate clears the static gesture flags and lets ReadGesture set them anew, so they have to be
 * read in that same frame. A gesture is settled once, as a tap, a swipe or nothing, and the rest
 * of the touch is then ignored. Steering takes the stick first and falls back to the key axes when
 * it is at rest.
 */
#include "run/input_manager.h"

#include "core/data/enum_names.h"
#include "core/services/analytics.h"
#include "platform/input/input.h"
#include "platform/scene/engine.h"
#include "platform/scene/time.h"
#include "platform/storage/preferences.h"
#include "run/virual_joystick.h"

namespace zorvers {
namespace {

/// A touch that stays this long is no flick, so the jump need not wait for the finger to lift.
constexpr float kTapSeconds = 0.05f;
constexpr float kWalkDeflection = 0.15f, kWalkInput = 0.3f, kClimbDeflection = 0.4f;

const ResetAtLaunch statics{InputManager::controlType, InputManager::tap,     InputManager::swipeLeft,
                            InputManager::swipeRight,  InputManager::swipeUp, InputManager::swipeDown};

}  // namespace

void InputManager::OnStart() {
    controlType = GetPlayerControl();
    ChangeControlType(controlType);
}

void InputManager::OnUpdate() {
    tap = swipeLeft = swipeRight = swipeUp = swipeDown = false;
    for (const Touch& touch : Input::Touches()) {
        // Both tests are made in every frame of a touch, not only at its start: one that is over a
        // widget or on the left half is not read.
        if (touch.position.x > Engine::ScreenSize().x / 2 && !Pointer::HitAt(touch.position)) ReadGesture(touch);
    }
}

void InputManager::ReadGesture(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) {
        startTouch = touch.position;
        startTime = Time::Now();
        undecided = true;
        return;
    }
    if (!undecided) return;
    // A touch taken away by the device was no gesture of the player's.
    if (touch.phase == TouchPhase::Cancelled) {
        undecided = false;
        return;
    }
    const Vec2 way = touch.position - startTouch;
    const float swipeTime = Time::Now() - startTime;
    // Distance is tested before time, so a quick flick never counts as a tap. A finger that has
    // moved 5 pixels after 0.06 seconds is a tap. A way of (10, -12) is 15.6 long and a swipe, and
    // it sets both swipeDown and swipeRight: each swipe sets one flag per axis.
    if (glm::length(way) >= MinSwipeDist) {
        undecided = false;
        if (swipeTime >= MaxSwipeTime) return;
        (way.y < 0 ? swipeDown : swipeUp) = true;
        (way.x < 0 ? swipeLeft : swipeRight) = true;
    } else if (touch.phase == TouchPhase::Ended || swipeTime > kTapSeconds) {
        undecided = false;
        tap = true;
    }
}

float InputManager::HorizontalInput() const {
    const float x = virualJoystick->inputDirection.x;
    if (x == 0) return Input::Axis("Horizontal");
    // Two speeds only: a deflection of 0.1 gives 0.3, and one of -0.6 gives -1.
    return Sign(x) * (std::abs(x) <= kWalkDeflection ? kWalkInput : 1);
}

float InputManager::VerticalInput() const {
    const float y = virualJoystick->inputDirection.y;
    if (y == 0 || controlType != ControlType::Joystick) return Input::Axis("Vertical");
    // Small tilts are dropped, so that steering sideways does not climb by accident: 0.3 gives 0,
    // while 0.4 already gives 1.
    return std::abs(y) < kClimbDeflection ? 0 : Sign(y);
}

Vec2 InputManager::CurrentInput() {
    return instance ? Vec2{instance->HorizontalInput(), instance->VerticalInput()} : Vec2{};
}

// Swipe() includes the downward flick, so DownPressed and this are both true in that frame.
// Callers that tell them apart must ask for down first.
bool InputManager::JumpPressed() { return Input::ButtonDown("Jump") || tap || Swipe(); }

bool InputManager::DownPressed() { return swipeDown || Input::ButtonDown("Down"); }

ControlType InputManager::GetPlayerControl() {
    return EnumNamed<ControlType>(Preferences::GetString("ControlType"), ControlType::Joystick);
}

// Saved by name and not by number: the enum may be reordered, but a renamed entry falls back to
// Joystick when it is read.
void InputManager::SavePlayerControl(ControlType type) { Preferences::SetString("ControlType", NameOf(type)); }

// Shows the stick for either type. It neither stores nor saves the type; that is left to the
// caller.
void InputManager::ChangeControlType(ControlType type) {
    joystickHolder->SetActive(true);
    Analytics::DesingEvent("Controller:" + std::string{NameOf(type)});
}

// Unlike CurrentInput, which gives zero without an instance, this and the two below need one to
// exist.
void InputManager::ShowUpDownJoysticks() { instance->virualJoystick->EnableVertical(); }

void InputManager::HideUpDownJoysticks() { instance->virualJoystick->DisableVertical(); }

void InputManager::ResetJoystick() { instance->virualJoystick->ResetJoystickPosition(); }

}  // namespace zorvers
