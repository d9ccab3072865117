#pragma once

#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace zorvers {

class VirualJoystick;
struct Touch;

enum class ControlType { Joystick, Swipe };

/// Turns touches and keys into the hero's input: the stick steers, and a tap or flick on the right half jumps.
class InputManager : public Component {
public:
    static inline Ref<InputManager> instance;
    static inline ControlType controlType = ControlType::Joystick;
    /// These hold for one frame.
    static inline bool swipeLeft = false, swipeRight = false, swipeUp = false, swipeDown = false, tap = false;

    Ref<VirualJoystick> virualJoystick;
    Ref<Object> joystickHolder;
    /// In pixels.
    float MinSwipeDist = 14;
    float MaxSwipeTime = 0.5f;

    static Vec2 CurrentInput();
    static bool JumpPressed();
    static bool Swipe() { return swipeLeft || swipeRight || swipeUp || swipeDown; }
    /// A downward flick, or the Down key, in this frame.
    static bool DownPressed();
    static bool UpPressed() { return swipeUp; }
    static ControlType GetPlayerControl();
    static void SavePlayerControl(ControlType type);
    static void ShowUpDownJoysticks();
    static void HideUpDownJoysticks();
    static void ResetJoystick();

    float HorizontalInput() const;
    float VerticalInput() const;
    void ChangeControlType(ControlType type);

    /// Ahead of its readers, so that a tap jumps in its own frame.
    int UpdateOrder() const override { return -1; }

private:
    void OnCreate() override { instance = this; }
    void OnStart() override;
    void OnUpdate() override;
    void ReadGesture(const Touch& touch);

    float startTime = 0;
    Vec2 startTouch{0};
    /// The touch may still become a tap or a swipe.
    bool undecided = false;
};

}  // namespace zorvers
