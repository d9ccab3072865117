/*
 * Drives the message box, stacked dialogs, the debug button and tweens as a running game would.
 * The fixture builds one message box; tests open it, feed raw taps and keys, run frames or
 * seconds, and then read what the box left behind. Besides the recorded answers they check
 * Castle::isModalShow and Time::scale, which other parts share with the box. The tween tests need
 * no box and run on the plain engine fixture.
 */
#include "castle/castle.h"
#include "core/services/build_settings.h"
#include "core/ui/debug_menu.h"
#include "core/ui/dialog_message.h"
#include "core/ui/kit/kit.h"
#include "core/ui/tween.h"
#include "platform/input/input.h"
#include "platform/scene/time_scale.h"
#include "platform/storage/preferences.h"
#include "support/engine_test.h"

namespace zorvers {
namespace {

using testing::ElementsAre;

class PlainDialog : public DialogBase {
    void OnUpdate() override {
        if (BackPressed()) _Hide();
    }
};

class DialogTest : public EngineTest {
protected:
    DialogTest() {
        {
            // The inner block ends this scope before the first frames run, so no frame falls
            // inside the build.
            const BuildScope scope;
            BuildMessageBox();
        }
        Frames();
    }

    // Opens a box whose buttons answer by index: "yes" is 0 and "no" is 1, while Back answers -1.
    // The wait at the end lets the box open before a test touches it.
    void Ask(const DialogMessage::Callback& then = {}) {
        DialogMessage::Show(
            "sure", "yes,no", "warning", {},
            [this, then](int answer) {
                // Recorded before `then` runs, so a callback that opens another box cannot lose
                // this answer.
                answers.push_back(answer);
                if (then) then(answer);
            },
            "green,red");
        Play(0.25f);
    }
    void Tap(int button) {
        // The place is measured at the moment of the tap, and at() throws if the box has no such
        // button.
        const Vec2 place = Canvas::ScreenRect(*DialogMessage::instance->trButtons->Children().at(button)).Center();
        InputFeed::Press(0, place);
        InputFeed::Release(0, place);
        Frames(2);
    }
    void Back() {
        InputFeed::PressKey(Key::Escape);
        InputFeed::ReleaseKey(Key::Escape);
        Frames(2);
    }
    static bool BoxIsVisible() { return DialogMessage::instance->Owner().Active(); }

    std::vector<int> answers;
};

TEST_F(DialogTest, TheBoxAnswersOnceAndGoes) {
    Ask();
    EXPECT_TRUE(Castle::isModalShow);
    // Another holder keeps the game paused, so a box that reset the scale on closing would show up
    // below.
    time_scale::Ask("held", 0);
    Tap(1);
    // The box is already closing here, so neither this tap nor Back may add a second answer.
    Tap(0);
    Back();
    EXPECT_THAT(answers, ElementsAre(1));
    EXPECT_EQ(Time::scale, 0) << "the box let go of a pause that it never asked for";
    time_scale::Withdraw("held");
    Play(0.35f);
    EXPECT_FALSE(BoxIsVisible() || Castle::isModalShow);
}

TEST_F(DialogTest, ANewOpeningVoidsThePendingClose) {
    // The callback opens a box while the answered one is still due to close; that older close must
    // not hide the new box.
    Ask([](int) { DialogMessage::Show("again", "ok"); });
    Tap(0);
    Play(1);
    EXPECT_TRUE(BoxIsVisible() && DialogMessage::IsShow() && Castle::isModalShow);
    EXPECT_EQ(DialogMessage::instance->trButtons->ChildCount(), 1);

    Tap(0);
    // Reopens during the fade-out. Visibility alone would miss a fade that went on, hence the
    // check that alpha is back at 1.
    Ask();
    Play(1);
    EXPECT_TRUE(BoxIsVisible());
    EXPECT_EQ(DialogMessage::instance->trDialog->Get<CanvasGroup>()->alpha, 1);
    DialogMessage::ForceClose();
    EXPECT_THAT(answers, ElementsAre(0));
}

TEST_F(DialogTest, NoticesThatComeTogetherAreReadInTurn) {
    DialogMessage::ShowAfter("kicked", "warning");
    DialogMessage::ShowAfter("dont_swear", "warning");
    Play(0.25f);
    for (const char* message : {"kicked", "dont_swear"}) {
        EXPECT_EQ(DialogMessage::instance->Message->GetText(), message);
        Tap(0);
        Play(0.25f);
    }
    Play(0.35f);
    EXPECT_FALSE(BoxIsVisible());

    // A closing box is no longer read, so the notice opens at once; a forced close drops what waits.
    Ask();
    Tap(0);
    DialogMessage::ShowAfter("kicked");
    DialogMessage::ShowAfter("dont_swear");
    Play(0.25f);
    EXPECT_EQ(DialogMessage::instance->Message->GetText(), "kicked");
    DialogMessage::ForceClose();
    Play(1);
    EXPECT_FALSE(BoxIsVisible());
}

TEST_F(DialogTest, BackClosesOneLayerForEachPress) {
    Object& screen = kit::Screen("Dialogs");
    auto& upper = kit::Dialog(screen, "Upper", {}, {500, 500}).Add<PlainDialog>();
    auto& lower = kit::Dialog(screen, "Lower", {}, {500, 500}).Add<PlainDialog>();
    lower.ShowProcess();
    Ask();
    // The opening order is lower, box, upper, yet the box takes the first Back; after it the
    // dialogs go from the latest to the earliest.
    upper.ShowProcess();
    Frames();

    Back();
    EXPECT_THAT(answers, ElementsAre(-1));
    EXPECT_FALSE(upper.IsClosing());
    Back();
    EXPECT_TRUE(upper.IsClosing());
    EXPECT_FALSE(lower.IsClosing());
    Back();
    EXPECT_TRUE(lower.IsClosing());
}

TEST_F(EngineTest, TheDebugButtonStopsAtTheEdge) {
    BuildSettings::Instance().DebugBuild = true;
    BuildDebugMenu();
    Frames();
    InputFeed::Press(0, Canvas::ScreenRect(*Object::FindInScene("DebugMenu")).Center());
    Frames();
    InputFeed::Move(0, {1279, 400});
    Frames();
    InputFeed::Release(0, {1279, 400});
    Frames();
    EXPECT_EQ(Preferences::GetString("floating_button_pos"), "(912.0, 60.0)");
}

using TweenTest = EngineTest;

TEST_F(TweenTest, EndsExactlyOnItsValueInRealTime) {
    Time::scale = 0;
    struct Case {
        TweenLoop style;
        int count;
        float seconds, end;
    };
    // Expected times are 0.2 s per run, doubled for pingpong: three normal runs take 0.6 s and end
    // on 5, while one pingpong or two mirror runs take 0.4 s and end back on 1.
    for (const Case& run : {Case{TweenLoop::normal, 1, 0.2f, 5},
                            {TweenLoop::pingpong, 1, 0.4f, 1},
                            {TweenLoop::normal, 3, 0.6f, 5},
                            {TweenLoop::mirror, 2, 0.4f, 1}}) {
        Object& object = Object::Create("Target");
        int finishes = 0;
        Tween& tween = Tween::position(object, 0.2f, Vec3{1}, Vec3{5});
        // This easing overshoots its target, so the exact comparison below proves that the last
        // step lands on the value itself.
        tween.method = TweenMethod::easeOutBack;
        tween.loopStyle = run.style;
        tween.loopCount = run.count;
        tween.onFinish = [&] { ++finishes; };
        Play(run.seconds - 0.05f);
        EXPECT_EQ(finishes, 0);
        Play(0.15f);
        EXPECT_EQ(finishes, 1);
        EXPECT_EQ(object.LocalPosition().x, run.end);
    }
}

TEST_F(TweenTest, WaitsOutItsDelayAndDiesWithItsTarget) {
    Object& object = Object::Create("Target");
    const Image& image = object.Add<Image>();
    Tween& tween = Tween::alpha(object, 1, 0.5f, 0);
    tween.delay = 0.3f;
    tween.onFinish = [] { ADD_FAILURE(); };
    Play(0.25f);
    EXPECT_EQ(image.color.a, 1);
    Play(0.55f);
    // 0.8 s have passed, 0.3 of them delay, so the fade from 0.5 to 0 is halfway, at 0.25.
    EXPECT_NEAR(image.color.a, 0.25f, 0.02f);
    object.Destroy();
    Play(1);
}

}  // namespace
}  // namespace zorvers
