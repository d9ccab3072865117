/*
 * Checks how a Director plays timelines written as text: which clips fire, in what order, and how
 * they blend. Start parses a text and plays it, Seek jumps and runs one frame, and Play lets time
 * pass. Cue clips push their word into heard and may act on the director from inside their own
 * start, while Scales records in weights the share of each clip in the latest frame.
 */
#include "platform/audio/audio_source.h"
#include "platform/timeline/director.h"
#include "support/engine_test.h"

namespace zorvers {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

std::vector<std::string> heard;
std::vector<std::string> Heard() { return std::exchange(heard, {}); }
std::vector<float> weights;

struct Cue : TimelineBehaviour {
    // Without "to" the target is -1, which OnPlay takes as no jump.
    explicit Cue(const DataLine& line) : word(line.Arg(0).Text()), target(line.Get("to", -1.f)) {}

    void OnPlay(const TimelineFrame& frame) override {
        heard.push_back(word);
        if (word == "freeze") frame.director.SetSpeed(0);
        if (word == "pause") frame.director.Pause();
        if (word == "hide") frame.director.Owner().SetActive(false);
        if (target >= 0) frame.director.SetTime(target);
    }

    std::string word;
    float target;
};

struct Scales : TimelineBehaviour {
    void OnGraphStart(Director&) override { heard.push_back("start"); }
    void OnGraphStop(Director&) override { heard.push_back("stop"); }
    void OnFrame(const TimelineFrame& frame) override {
        weights.clear();
        for (const auto& input : frame.inputs) weights.push_back(input.weight);
    }
};

// Cue clips do not declare blending, so a fade on one is refused, as MistakesAreNamed expects.
const TrackKind<TimelineTrack, ClipOf<Cue>> cue{"Cue"};
const TrackKind<TrackOf<Scales>, ClipOf<TimelineBehaviour, ClipCapabilities{.blending = true}>> scales{"Scales"};

class TimelineTest : public EngineTest {
protected:
    TimelineTest() { heard.clear(); }
    void Start(std::string_view text) {
        director.SetTimeline(Timeline::FromText(text, "test"));
        director.Play();
    }
    void Seek(float time) {
        director.SetTime(time);
        Frames();
    }

    Object& stage = Object::Create("Stage");
    Director& director = stage.Add<Director>();
};

TEST_F(TimelineTest, NoClipIsSteppedOverAndAHoldComesBeforeWhatFollows) {
    Start("Cue\n .5 .001 a\n .51 0 b\n 1 .1 freeze\n 1.001 1 c\nScales\n 0 3");
    Time::scale = 3;
    Play(1);
    EXPECT_THAT(Heard(), ElementsAre("start", "a", "b", "freeze"));
    // The clock is held at the start of the freezing clip, not where the frame's step would have
    // ended, so "c" at 1.001 is still ahead.
    EXPECT_EQ(director.PlayTime(), 1);
    weights.clear();
    director.Play();
    Frames();
    EXPECT_THAT(weights, ElementsAre(1));
    EXPECT_EQ(director.PlayTime(), 1);

    director.SetSpeed(1);
    // Time::scale is still 3, so one second covers 1 to 4 and passes the end at 3.
    Play(1);
    EXPECT_THAT(Heard(), ElementsAre("c", "stop"));
    EXPECT_FALSE(director.IsPlaying());
}

TEST_F(TimelineTest, ASeekFiresOnlyWhatContainsItsTargetAndKeepsAPause) {
    Start("Cue\n 0 1 first\n 6.7 1.2 before\n 7.9 1 target\n 9 1 pause\n 12 1 later\n 13 1 last");
    // "before" ends where the seek lands, at 6.7 + 1.2 = 7.9, and does not fire: a clip's end is
    // outside it.
    Seek(7.9f);
    EXPECT_THAT(Heard(), ElementsAre("target"));
    Play(3);
    EXPECT_THAT(Heard(), ElementsAre("pause"));
    Seek(12.5f);
    Play(3);
    EXPECT_THAT(Heard(), ElementsAre("later"));
    EXPECT_TRUE(director.IsPaused());
    director.Resume();
    Play(1);
    EXPECT_THAT(Heard(), ElementsAre("last"));
}

TEST_F(TimelineTest, AClipMayJumpOrStopItsDirector) {
    Start("Cue\n 0 .1 intro\n 1 .1 marker\n 2 .1 jump to=1\n 2.001 .1 behind\n 3 1 hide\n 3 1 unheard");
    // The jumps come after 2 and 3 seconds played, each back to 1, so 3.5 seconds end at 1.5 with
    // a third marker. "behind" is not reached, as the jump discards the rest of the step.
    Play(3.5f);
    EXPECT_THAT(Heard(), ElementsAre("intro", "marker", "jump", "marker", "jump", "marker"));
    Seek(3);
    EXPECT_THAT(Heard(), ElementsAre("hide"));
    stage.SetActive(true);
    Frames(3);
    EXPECT_THAT(Heard(), IsEmpty());
    director.Play();
    Frames();
    EXPECT_THAT(Heard(), ElementsAre("intro"));
}

TEST_F(TimelineTest, OverlapsFadeOverAndEndingsDiffer) {
    Start("end hold\nScales\n 0 3 in=1\n 2 2");
    Seek(0.5f);
    EXPECT_THAT(weights, ElementsAre(0.5f, 0));
    Seek(2.5f);
    // At 2.5 the first clip, ending at 3, and the second, begun at 2, are halfway through the
    // second they share.
    EXPECT_THAT(weights, ElementsAre(0.5f, 0.5f));
    Play(3);
    EXPECT_THAT(weights, ElementsAre(0, 1));

    Start("end loop\nCue\n 0 1 round");
    // "start" and "stop" come from the Scales timeline that this one replaced; the loop then plays
    // its clip at 0, 1 and 2.
    Play(2.5f);
    EXPECT_THAT(Heard(), ElementsAre("start", "stop", "round", "round", "round"));
}

TEST_F(TimelineTest, TheStandardTracksShowMoveAndSound) {
    Object& witch = Object::Create("Witch");
    Object& hat = witch.AddChild("Hat");
    Start(R"(
end stop at=9
Activation Witch
  1 7
Animation Witch
  1 2
    . x spin 4
    Hat sound 0:Jump
  5 1
    . x spin -1
Audio
  4 1 Sounds/Jump loop
Activation Ghost
  7 1
Activation Shadow?
  7 1)");
    const AudioSource& source = hat.Add<AudioSource>();
    Frames();
    EXPECT_FALSE(witch.Active());
    Play(1.05f);
    EXPECT_TRUE(source.IsPlaying());
    Seek(2);
    EXPECT_FLOAT_EQ(witch.Position().x, 2);
    Seek(4.5f);
    EXPECT_FLOAT_EQ(witch.Position().x, 4);
    // One is the hat's source; the other plays the Audio clip from 4 to 5 and is gone again at
    // 7.5.
    EXPECT_EQ(AudioSource::AllActive().size(), 2);
    Play(3);
    EXPECT_FLOAT_EQ(witch.Position().x, -1);
    EXPECT_EQ(AudioSource::AllActive().size(), 1);
    // Neither Ghost nor Shadow exists; the question mark keeps the second from being reported.
    EXPECT_THAT(Log::TakeErrors(), ElementsAre(HasSubstr("Ghost")));
}

TEST_F(TimelineTest, MistakesAreNamed) {
    const std::pair<const char*, const char*> files[] = {{"Fireworks\n 0 1", "Fireworks"},
                                                         {"Cue\n 0 1 a in=1", "does not blend"},
                                                         {"Cue\n soon 1 a", "soon"},
                                                         {"Activation\n 0 1", "missing"},
                                                         {"Audio\n 0 1 Unheard", "Unheard"}};
    for (const auto& [text, word] : files)
        EXPECT_THAT([text = text] { Timeline::FromText(text, "test"); },
                    testing::ThrowsMessage<AssetError>(HasSubstr(word)));
}

}  // namespace
}  // namespace zorvers
