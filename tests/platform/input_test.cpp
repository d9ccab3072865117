/*
 * Feeds raw pointer, wheel and key events to InputFeed and checks what Input makes of them. Fed
 * events wait for a frame to take them in, so a test feeds, calls Frames() and then reads. States
 * such as a fresh press or a lifted touch last a single frame, which is why the number of Frames()
 * calls between two checks matters.
 */
#include "platform/input/input.h"
#include "support/engine_test.h"

namespace zorvers {
namespace {

using InputTest = EngineTest;

TEST_F(InputTest, TheMouseIsTouchZeroAndALiftedTouchLastsOneFrameWhereItWasLifted) {
    // A move without a press shifts the pointer but makes no touch.
    InputFeed::Move(0, {5, 6});
    Frames();
    EXPECT_TRUE(Input::Touches().empty());
    EXPECT_EQ(Input::PointerPosition(), Vec2(5, 6));

    InputFeed::Press(0, {10, 20});
    // Press and release are fed before the same frame. The first frame reports the press, the
    // second the release, with a delta of 30 - 10 and 40 - 20, and the third has no touch left.
    InputFeed::Release(0, {30, 40});
    Frames();
    ASSERT_EQ(Input::Touches().size(), 1u);
    EXPECT_EQ(Input::Touches()[0].id, 0);
    EXPECT_TRUE(Input::PointerDown());
    EXPECT_FALSE(Input::PointerUp()) << "a press and its release never share a frame";

    Frames();
    ASSERT_EQ(Input::Touches().size(), 1u);
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Ended);
    EXPECT_EQ(Input::Touches()[0].delta, Vec2(20, 20));
    EXPECT_TRUE(Input::PointerUp());
    EXPECT_FALSE(Input::PointerHeld());

    Frames();
    EXPECT_TRUE(Input::Touches().empty());
    EXPECT_EQ(Input::PointerPosition(), Vec2(30, 40));
}

TEST_F(InputTest, TheWheelPinchesUnlessTwoFingersDo) {
    InputFeed::Wheel(2);
    Frames();
    EXPECT_EQ(Input::Wheel(), 2);
    EXPECT_GT(Input::Pinch(), 0);
    // Once the wheel is used, it no longer counts as a pinch for the rest of this frame.
    Input::UseWheel();
    EXPECT_EQ(Input::Pinch(), 0);

    InputFeed::Press(1, {100, 100});
    InputFeed::Press(2, {200, 100});
    Frames();
    // The fingers go from 100 to 150 apart, which makes a pinch of 50; the wheel's -5 must not be
    // mixed in.
    InputFeed::Move(2, {250, 100});
    InputFeed::Wheel(-5);
    Frames();
    EXPECT_EQ(Input::Pinch(), 50);
}

TEST_F(InputTest, ArrowsAndLettersDriveTheAxesAndSpaceJumps) {
    const struct {
        Key key;
        const char* axis;
        float value;
    } cases[] = {{Key::Right, "Horizontal", 1}, {Key::D, "Horizontal", 1}, {Key::Left, "Horizontal", -1},
                 {Key::A, "Horizontal", -1},    {Key::Up, "Vertical", 1},  {Key::W, "Vertical", 1},
                 {Key::Down, "Vertical", -1},   {Key::S, "Vertical", -1}};
    for (const auto& [key, axis, value] : cases) {
        InputFeed::PressKey(key);
        Frames();
        EXPECT_EQ(Input::Axis(axis), value) << axis << " by key " << static_cast<int>(key);
        // The key goes up before the next case, since a Right still held would cancel Left and
        // leave the axis at 0.
        InputFeed::ReleaseKey(key);
        Frames();
        EXPECT_EQ(Input::Axis(axis), 0);
    }

    InputFeed::PressKey(Key::Left);
    InputFeed::PressKey(Key::D);
    Frames();
    EXPECT_EQ(Input::Axis("Horizontal"), 0) << "opposite keys cancel";
    InputFeed::ReleaseKey(Key::Left);
    InputFeed::ReleaseKey(Key::D);

    InputFeed::PressKey(Key::Space);
    Frames();
    EXPECT_TRUE(Input::ButtonDown("Jump"));
    // The key is still held, but its press is one frame old, so ButtonDown ends while ButtonHeld
    // goes on.
    Frames();
    EXPECT_FALSE(Input::ButtonDown("Jump"));
    EXPECT_TRUE(Input::ButtonHeld("Jump"));
    InputFeed::ReleaseKey(Key::Space);
    for (const Key down : {Key::Down, Key::S}) {
        InputFeed::PressKey(down);
        Frames();
        EXPECT_TRUE(Input::ButtonDown("Down")) << static_cast<int>(down);
        EXPECT_FALSE(Input::ButtonDown("Jump"));
        InputFeed::ReleaseKey(down);
        Frames();
        EXPECT_FALSE(Input::ButtonDown("Down"));
    }
    EXPECT_EQ(KeyNamed("Back"), Key::Escape);
}

}  // namespace
}  // namespace zorvers
