/*
 * Drives the tutorial's timeline tracks with short timelines written as text, on a bare stage
 * object with a Director and without the game itself. Each clip line starts with its start time
 * and its length in seconds. Start parses and plays a text, Seek jumps to a time and runs the
 * frames that apply it, and Play lets time pass, which matters where jumps, pauses and calls
 * depend on being reached.
 */
#include "core/ui/localize_text.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "support/engine_test.h"
#include "tutorial/timeline/event_targets.h"
#include "tutorial/timeline/resumers.h"

namespace zorvers {
namespace {

class TimelineTracksTest : public EngineTest {
protected:
    void Start(std::string_view text) {
        director.SetTimeline(Timeline::FromText(text, "test"));
        director.Play();
    }
    void Seek(float seconds) {
        director.SetTime(seconds);
        Frames();
    }

    // The stage must stay declared above the director, since members are built in this order and
    // the director is added to it.
    Object& stage = Object::Create("Stage");
    Director& director = stage.Add<Director>();
};

TEST_F(TimelineTracksTest, ValueTracksMixWithTheObjectsOwnValuesAndGiveThemBack) {
    Canvas& canvas = stage.Add<Canvas>(2);
    CanvasGroup& group = stage.Add<CanvasGroup>();
    Button& button = stage.Add<Button>();
    Text& text = stage.AddChild("Title").Add<Text>();
    text.SetText("own");
    text.fontSize = 20;
    Start(R"(
end hold at=9
Canvas .
  1 1 5
  3 1 10
CanvasGroup .
  1 4 0 in=1
ButtonInteractable .
  1 1 off
ToggleInteractable .
  1 1 off
Text Title
  1 2 first size=40 enabled=on in=1
  2.5 2 second size=60 enabled=on
)");
    // At 1.5 the order is 2 + 5 = 7, and the fades that began at 1 are half done: alpha goes from
    // 1 to 0.5 and the size from 20 to 30. At 2.75 the two text clips are halfway through their
    // overlap from 2.5 to 3, so the size is 50 between 40 and 60, while the words, which cannot
    // mix, are still the first. At 6 every clip is over.
    const struct {
        float time;
        int order;
        float alpha;
        bool interactable;
        std::string words;
        float size;
    } cases[] = {{0, 2, 1, true, "own", 20},
                 {1.5f, 7, 0.5f, false, "first", 30},
                 {2.75f, 2, 0, true, "first", 50},
                 {3.5f, 12, 0, true, "second", 60},
                 {6, 2, 1, true, "own", 20}};
    const auto expect = [&](const auto& wanted) {
        EXPECT_EQ(std::tuple(canvas.sortingOrder, group.alpha, button.interactable, text.GetText(), text.fontSize),
                  std::tuple(wanted.order, wanted.alpha, wanted.interactable, wanted.words, wanted.size))
            << wanted.time;
    };
    for (const auto& wanted : cases) {
        Seek(wanted.time);
        expect(wanted);
    }
    // Stops in the middle of the clips, where each value is changed, so the object's own values
    // must come back from the stop itself.
    Seek(1.5f);
    director.Stop();
    expect(cases[0]);
}

TEST_F(TimelineTracksTest, ALoopRepeatsPlayClipsButNotOneTimeClipsUntilItIsLeft) {
    int calls = 0;
    stage.AddChild("Cue").Add<CallFunction>().Event.Add(stage, [&] { ++calls; });
    Object& lamp = stage.AddChild("Lamp");
    Start(R"(
end hold at=9
TimelineJumper
  1 .1 Marker idle
  1.8 .1 Marker idle
  1.9 .1 JumpToMarker idle for=Chest
  2 .1 JumpToMarker idle
CallFunction
  1.2 .1 Cue
  1.2 .1 Missing
Button
  1.2 .1 Lamp off
)");
    // Passes the jump at 1.9, which is meant for a Chest and is not taken here, and halts just
    // before the one at 2.
    Play(1.95f);
    EXPECT_GT(director.PlayTime(), 1.9f);
    // Switched on by hand, so that finding it off later proves the lamp's clip has played a second
    // time.
    lamp.SetActive(true);
    // 0.05 seconds lead to the jump at 2, which goes back to the marker at 1, and the other 0.5
    // end at 1.5. The call at 1.2 is passed twice but counted once.
    Play(0.55f);
    EXPECT_NEAR(director.PlayTime(), 1.5f, 0.1f);
    EXPECT_FALSE(lamp.Active());
    EXPECT_EQ(calls, 1);
    Seek(3);
    Play(1);
    EXPECT_NEAR(director.PlayTime(), 4, 0.05f);

    EXPECT_THROW(Timeline::FromText("TimelineJumper\n  1 .1 JumpToMarker nowhere", "test"), AssetError);
}

TEST_F(TimelineTracksTest, PausesAndHoldsLastUntilReleasedAndDilationEndsWithTheTimeline) {
    auto& resume = stage.Add<TimelineResume>();
    resume.Event = true;
    auto& release = stage.Add<PlayableDirectorPlay>();
    Start("TimelinePauser\n  1 .5\nTimeMachine\n  2 .5\nTimeDilation\n  3 2 scale=.2 out=1");
    Play(3);
    EXPECT_EQ(director.PlayTime(), 1);
    resume.OnClickResume();
    Play(3);
    EXPECT_EQ(director.PlayTime(), 2);
    release.Resume();
    Play(1.2f);
    EXPECT_FLOAT_EQ(Time::scale, 0.2f);
    // The dilation runs from 3 to 5 and fades out over its last second, so at 4.5 the scale is
    // halfway between 0.2 and 1.
    Seek(4.5f);
    EXPECT_FLOAT_EQ(Time::scale, 0.6f);
    director.Stop();
    EXPECT_EQ(Time::scale, 1);
}

TEST_F(TimelineTracksTest, ADuplicateStandsInForItsOriginalUntilItIsDestroyed) {
    const auto& duplicator = stage.Add<RectTransformDuplicator>();
    Object& original = stage.AddChild("Star");
    Start("RectTransformDuplicator\n  0 .1 Star at=120\n  1 1 destroy");
    Play(0.5f);
    EXPECT_FALSE(original.Active());
    EXPECT_TRUE(duplicator.clone->Active());
    EXPECT_EQ(duplicator.clone->Ui().AnchoredPosition(), Vec2{120});
    EXPECT_GT(duplicator.clone->LocalScale().x, 1.1f);
    // Reaches 1.2, inside the clip that destroys the duplicate.
    Play(0.7f);
    EXPECT_TRUE(original.Active());
    EXPECT_FALSE(duplicator.clone);
}

}  // namespace
}  // namespace zorvers
