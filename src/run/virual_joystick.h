#pragma once

#include "platform/ui/pointer.h"

namespace zorvers {

class CanvasGroup;
class Image;

/// The on-screen stick. It steers up and down only while the hero hangs on a chain.
class VirualJoystick : public Component {
public:
    /// About -1 to 1 on each axis.
    Vec2 inputDirection{0};
    Ref<Object> thumb;
    Ref<Image> RightButtonImg, LeftButtonImg, UpButtonImg, DownButtonImg;
    Ref<CanvasGroup> ButtonsHolder;
    Color NormalColor = kWhite, TransparencyColor = kWhite;
    Vec2 thumbSize{0}, joystickSize{0};
    /// The arrows show above the stick, where the thumb does not cover them.
    Vec3 joystickOffset{0, 200, 0};

    void OnPointerDown(const PointerEvent& event);
    void OnDrag(const PointerEvent& event);
    void ResetJoystickPosition();
    void EnableVertical();
    void DisableVertical();

private:
    void OnCreate() override;
    void Float(Vec2 reach, Vec2 delta);
    void Highlight(float reading, float threshold, Image& positive, Image& negative) const;

    Vec2 localPoint{0};
    float verticalCenter = 0;
    bool floatinJoystick = false, verticalEnabled = false;
};

}  // namespace zorvers
