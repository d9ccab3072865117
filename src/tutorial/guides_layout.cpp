#include "core/ui/idle_motion.h"
#include "core/ui/kit/kit.h"
#include "platform/animation/animator.h"
#include "platform/render/model.h"
#include "platform/scene/templates.h"
#include "platform/services/device.h"

namespace zorvers {
namespace {

using namespace kit;

const Vec2 kHandSize{150, 200};
/// How far the finger lifts off the point at the top of its tap, and where the ring sits behind the tip.
constexpr float kTapReach = 8, kRingBehindTip = 30;

/// The tip of the finger is the rectangle's pivot, so that the hand's place is the point that it touches.
void BuildHand(Object& hand) {
    Put(hand, {anchor::kCenter, anchor::kCenter, {0.5f, 0}, {}, kHandSize});
    // The ring pulses about the end of the finger, just short of the point, and the finger taps down onto the point
    // and back: neither reaches further onto what it shows, so a label beside the point stays readable.
    Image& ring = Picture(hand, "Tutorial/Tap", Around(anchor::kBottom, {0, kRingBehindTip}, {64, 64}));
    ring.takesPointer = false;
    ring.Owner().Add<IdleMotion>(IdleMotion::Settings{.period = 0.8f, .pulse = 0.2f});
    Object& bob = Group(hand, "Bob", {anchor::kBottom, anchor::kBottom, {0.5f, 0}, {0, kTapReach}, kHandSize});
    Image& picture = Picture(bob, "Tutorial/Hand", Fill());
    picture.takesPointer = false;
    bob.Add<IdleMotion>(IdleMotion::Settings{.sway = {0, kTapReach}, .period = 0.8f});
}

/// A balloon of speech whose text grows it downwards; it takes no touches.
void BuildHint(Object& hint) {
    Put(hint, Centered({}, {640, 210}));
    Object& bubble = Panel(hint, "Bubble", Surface::Bubble, Fill());
    bubble.Get<Image>()->takesPointer = false;
    LocalizeText& text = Paragraph(bubble, {}, Fill({34, 34, 26, 30}), kBody);
    text.takesPointer = false;
}

void BuildFloatingHint(Object& screen, Name key, Name sprite, const Place& place) {
    Canvas::AddTo(screen, kTutorialOrder);
    screen.Get<Canvas>()->takesPointer = false;
    Object& panel = Panel(screen, "Plate", Surface::Dark, place);
    panel.Get<Image>()->takesPointer = false;
    Image& icon = Picture(panel, sprite, At(anchor::kLeft, {20, 0}, {120, 120}));
    icon.takesPointer = false;
    icon.Owner().Add<IdleMotion>(IdleMotion::Settings{.sway = {0, 10}, .period = 1});
    Label(panel, key, Fill({160, 24, 16, 16}), kHeading).takesPointer = false;
    // The picture stands where reading starts.
    MirrorWhenReadFromRight(panel);
}

const Template hand{"Tutorial/HelperPointer", BuildHand};
const Template hint{"Tutorial/Hint", BuildHint};

/// A button of its own in the jump's corner: a touch on it jumps.
const Template jump{"Tutorial/JumpHint", [](Object& hint) {
                        Put(hint, Fill());
                        Image& ring = Picture(hint, "Tutorial/Tap", At(anchor::kBottomRight, {-150, 150}, {240, 240}));
                        ring.takesPointer = true;
                        ring.Owner().Add<IdleMotion>(IdleMotion::Settings{.period = 0.7f, .pulse = 0.12f});
                        Label(ring.Owner(), "tut_hint_jump", Fill(40), kHeading).takesPointer = false;
                        Object& finger = Group(hint, "Finger", At(anchor::kBottomRight, {-270, 390}, {0, 0}));
                        BuildHand(finger.AddChild("HelperPointer"));
                    }};

/// A finger on the stick that shows which way to push it.
void BuildStickHint(Object& hint, Name key, const IdleMotion::Settings& push) {
    Put(hint, Fill());
    Object& stick = Group(hint, "Stick", At(anchor::kBottomLeft, {320, 240}, {10, 10}));
    Object& finger = stick.AddChild("HelperPointer");
    BuildHand(finger);
    finger.SetLocalEuler({0, 0, 180});
    finger.Find("Bob")->Get<IdleMotion>()->SetEnabled(false);
    finger.Add<IdleMotion>(push);
    Label(hint, key, At(anchor::kBottomLeft, {120, 420}, {520, 70}), kHeading).takesPointer = false;
}

const Template joystick{"Tutorial/JoystickHint", [](Object& hint) {
                            BuildStickHint(hint,
                                           Device::HasTouchScreen() ? "tut_hint_joystick" : "tut_hint_joystick_keys",
                                           {.sway = {90, 0}, .period = 1.4f});
                        }};

const Template chain{"Tutorial/ChainHint", [](Object& hint) {
                         BuildStickHint(hint, Device::HasTouchScreen() ? "tut_hint_chain" : "tut_hint_chain_keys",
                                        {.sway = {0, 90}, .period = 1.2f});
                     }};

/// The hints of the run float under the countdown, which a tutorial run shows from 85 to 181 units below the top of
/// the screen, so that it stays readable.
const Place kFloatingHintPlace = At(anchor::kTop, {0, -205}, {760, 150});

const Template wall{"Tutorial/WallJumpHint", [](Object& screen) {
                        BuildFloatingHint(screen, "tut_hint_wall", "Tutorial/Hand", kFloatingHintPlace);
                    }};
const Template trap{"Tutorial/TrapDamageHint", [](Object& screen) {
                        BuildFloatingHint(screen, "tut_hint_trap_damage", "Icons/Health", kFloatingHintPlace);
                    }};

const Template view{"Tutorial/ViewHint", [](Object& hint) {
                        Put(hint, Fill());
                        Image& catcher = hint.Add<Image>();
                        catcher.color = Color{0, 0, 0, 0};
                        Object& finger = Group(hint, "Swipe", Centered({0, -120}, {10, 10}));
                        Object& pointer = finger.AddChild("HelperPointer");
                        BuildHand(pointer);
                        pointer.SetLocalEuler({0, 0, 180});
                        pointer.Add<IdleMotion>(IdleMotion::Settings{.sway = {240, 0}, .period = 2});
                        // Low on the screen, under the path, where the land's barrels show no elixir.
                        Object& plate = Panel(hint, "Plate", Surface::Dark, At(anchor::kBottom, {0, 60}, {760, 110}));
                        plate.Get<Image>()->takesPointer = false;
                        Label(plate, "tut_hint_view", Fill(12), kHeading).takesPointer = false;
                    }};

const Template holding{
    "Tutorial/DeviceHolding", [](Object& panel) {
        Put(panel, Fill());
        Object& card = Panel(panel, "Holding", Surface::Frame, At(anchor::kBottom, {0, 40}, {900, 250}));
        Label(card, Device::HasTouchScreen() ? "tut_hint_hold_device" : "tut_hint_hold_keys", AlongTop(110, 20, 40),
              kHeading);
        TextButton(card, "HoldingButton", "tut_ready", At(anchor::kBottom, {0, 24}, {340, 100}));
        panel.Add<Animator>("Tutorial/DeviceHolding");
    }};

// In the drawer, under the first card: the finger points up at the foot of its price plate and sways a little about
// the card's middle, never out to the drawer's close button, so that the card's name, numbers and price stay in view.
const Template card{"Tutorial/CardDragging", [](Object& demo) {
                        Put(demo, At(anchor::kTopLeft, {100, -355}, kHandSize));
                        Object& pointer = demo.AddChild("HelperPointer");
                        BuildHand(pointer);
                        pointer.SetLocalEuler({0, 0, 180});
                        demo.Add<IdleMotion>(IdleMotion::Settings{.sway = {40, 0}, .period = 1.6f});
                    }};

const Template highlight{"Tutorial/ItemHighlight", [](Object& object) { LoadModelInto(object, "Tutorial/Highlight"); }};

}  // namespace
}  // namespace zorvers
