/*
 * Turns touches into inputDirection and moves the stick, its thumb and its arrows to match. A
 * press brings the stick under the finger, each drag takes a new reading from where the touch lies
 * relative to the stick, and a reset returns it to rest with a reading of zero. Whether vertical
 * steering is on outlives a reset.
 */
#include "run/virual_joystick.h"

#include "core/ui/tween.h"
#include "platform/storage/preferences.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

namespace zorvers {
namespace {

const Vec2 kRestPosition{-200, 0};
constexpr Color kHidden = Rgb(0xfcffff, 0);

}  // namespace

void VirualJoystick::OnCreate() {
    floatinJoystick = Preferences::GetInt("floating_joystick") == 1;
    ResetJoystickPosition();
}

void VirualJoystick::ResetJoystickPosition() {
    Owner().Ui().SetAnchoredPosition(kRestPosition);
    thumb->Ui().SetAnchoredPosition({});
    inputDirection = localPoint = {};
    Owner().Ui().SetSizeDelta({});
    Tween::size(thumb, 0.1f, {}, thumbSize);
    Tween::size(Owner(), 0.08f, {}, joystickSize).delay = 0.05f;
    RightButtonImg->color = LeftButtonImg->color = TransparencyColor;
    UpButtonImg->color = DownButtonImg->color = verticalEnabled ? TransparencyColor : kHidden;
    ButtonsHolder->alpha = 0;
}

void VirualJoystick::OnPointerDown(const PointerEvent& event) {
    Owner().SetLocalPosition({Canvas::ScreenToLocal(*Owner().Parent(), event.position), 0});
    ButtonsHolder->alpha = 1;
    ButtonsHolder->Owner().SetLocalPosition(joystickOffset);
}

void VirualJoystick::OnDrag(const PointerEvent& event) {
    // Measured before Float moves the stick, so this drag is still read against the old place.
    const Vec2 touch = Canvas::ScreenToLocal(Owner(), event.position);
    if (floatinJoystick) Float(touch / joystickSize, event.delta / Canvas::ScreenScale());
    localPoint = Vec2{touch.x, verticalEnabled ? touch.y - verticalCenter : 0} / joystickSize;
    Highlight(localPoint.x, 0.1f, *RightButtonImg, *LeftButtonImg);
    if (verticalEnabled) Highlight(localPoint.y, 0.25f, *UpButtonImg, *DownButtonImg);
    inputDirection = localPoint * 2.f;
    // MoveTowards caps the length at 1, but inputDirection itself stays uncapped. With a size of
    // 200, a touch 50 to the right reads 0.25, steers 0.5 and shifts the thumb by 35; a touch at
    // 150 steers 1.5, yet the thumb stops at 70.
    thumb->Ui().SetAnchoredPosition(MoveTowards(Vec2{0}, inputDirection, 1) * joystickSize * 0.35f);
}

void VirualJoystick::Float(Vec2 reach, Vec2 delta) {
    // A reach of 0.5 is half the stick's size. With vertical steering the stick stays put until
    // the finger is that far out; without it only the sideways part waits, and the height follows
    // at once.
    if (verticalEnabled && glm::length(reach) < 0.5f) return;
    if (!verticalEnabled && std::abs(reach.x) < 0.5f) delta.x = 0;
    Owner().Ui().SetAnchoredPosition(Owner().Ui().AnchoredPosition() + delta);
}

void VirualJoystick::Highlight(float reading, float threshold, Image& positive, Image& negative) const {
    positive.color = reading > threshold ? NormalColor : TransparencyColor;
    negative.color = reading < -threshold ? NormalColor : TransparencyColor;
}

void VirualJoystick::EnableVertical() {
    Highlight(localPoint.x, 0.1f, *RightButtonImg, *LeftButtonImg);
    UpButtonImg->color = DownButtonImg->color = TransparencyColor;
    verticalEnabled = true;
    verticalCenter = localPoint.y;
}

void VirualJoystick::DisableVertical() {
    UpButtonImg->color = DownButtonImg->color = kHidden;
    verticalEnabled = false;
}

}  // namespace zorvers
