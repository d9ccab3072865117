/*
 * Provides the Activation, Animation and Audio tracks; the constants at the end tie each keyword
 * to its track and clip types. The first two act on a named object through a mixer derived from
 * BoundMixer, which reads the state of the lane's clips. Audio binds no object: each clip's
 * behaviour makes a sound object in OnPlay and destroys it in OnPause.
 */
#include "platform/animation/clip_sounds.h"
#include "platform/animation/motion_file.h"
#include "platform/animation/rig.h"
#include "platform/audio/audio_source.h"
#include "platform/timeline/director.h"

namespace zorvers {
namespace {

/// Complains, once, when a clip plays and the object that its track names is not there.
class BoundMixer : public TimelineBehaviour {
public:
    explicit BoundMixer(const DataLine& line) : line(line) {}

    // Passes frames on to Mix even when no clip plays, which is how an activation track switches
    // its object off. Once the object has been seen or the complaint made, `settled` stops further
    // complaints, so an object destroyed later causes none. A name ending in "?" may be missing.
    void OnFrame(const TimelineFrame& frame) final {
        const bool playing = std::ranges::any_of(frame.inputs, &TimelineFrame::Input::playing);
        if (frame.bound) {
            settled = true;
            Mix(frame, playing);
        } else if (playing && !line.args[0].ends_with('?') && !std::exchange(settled, true)) {
            line.Arg(0).Fail("names no object");
        }
    }

private:
    virtual void Mix(const TimelineFrame& frame, bool anyPlaying) = 0;

    const DataLine& line;
    bool settled = false;
};

template <class Mixer>
class BoundTrack : public TimelineTrack {
public:
    std::unique_ptr<TimelineBehaviour> CreateMixer() const override { return std::make_unique<Mixer>(line); }
    // Asks for the name during preparation, because OnFrame reads the first argument without a
    // check.
    void Prepare() override { line.Arg(0); }
};

class ActivationMixer : public BoundMixer {
public:
    using BoundMixer::BoundMixer;

private:
    void Mix(const TimelineFrame& frame, bool anyPlaying) override { frame.bound->SetActive(anyPlaying); }
};

class AnimationClip : public TimelineClip {
public:
    const Clip* clip = nullptr;

    explicit AnimationClip(const DataLine& line) : line(line) { line.AllowKeys({}); }
    // The behaviour does nothing; AnimationMixer samples the clips itself, as their poses have to
    // be blended together.
    std::unique_ptr<TimelineBehaviour> CreateBehaviour(Director&) const override {
        return std::make_unique<TimelineBehaviour>();
    }
    ClipCapabilities Capabilities() const override { return {true, true, true}; }

    // A line without arguments carries its motion in its children. Then `clip` points into `own`,
    // so the object must not be moved or copied afterwards.
    void Find(const DataLine& track) {
        if (line.args.empty()) {
            // Converts the placed duration to the motion's own time: from 1, with duration 2 and
            // speed 1.5, it reaches 4.
            clip = &own.emplace("", from + duration * speed, false, line.children);
            return;
        }
        clip = MotionFile::Load(track["file"].Text()).FindClip(line.args[0]);
        if (!clip) line.Arg(0).Fail("names no clip of the track's file");
    }

private:
    DataLine line;
    std::optional<Clip> own;
};

class AnimationMixer : public BoundMixer {
public:
    using BoundMixer::BoundMixer;

private:
    // The cast holds because the Animation keyword pairs this track with AnimationClip.
    static const Clip& ClipIn(const TimelineClip& placed) { return *static_cast<const AnimationClip&>(placed).clip; }

    void Mix(const TimelineFrame& frame, bool) override {
        // The rig belongs to one model, so another bound object starts with a new one.
        if (std::exchange(model, frame.bound) != frame.bound) rig = {};
        rig.Apply(PoseAt(frame));
        // After a jump, or on the first frame, the span begins at the present time, so moments
        // that were skipped do not run.
        const float before = frame.jumped || !last ? frame.time : *last;
        const bool arrived = frame.jumped || !last;
        last = frame.time;
        for (const auto& input : frame.inputs) {
            const TimelineClip& placed = *input.clip;
            // Leaves out clips not yet begun and those already over at the last frame. One that
            // ended in between still gets its last stretch: a clip ending at 5 is run for frames
            // at 4.9 and 5.1. Its duration is used because `end` may be infinite.
            if (frame.time < placed.start || before >= placed.start + placed.duration) continue;
            const float from = placed.LocalTime(before), to = placed.LocalTime(frame.time);
            // The flag tells that the clip was entered in this span: for a start at 2 it is true
            // from 1.9 to 2.1 and false from 2.1 to 2.3. The last argument reports whether the
            // model still exists, as a moment may destroy it.
            ClipIn(placed).RunMoments(*model, from, to, arrived || before < placed.start, [&] { return bool{model}; });
        }
    }

    /// Between clips the last pose stands, and the next clip eases in from it.
    Pose PoseAt(const TimelineFrame& frame) {
        const auto sample = [&](const TimelineClip& placed) {
            return rig.Sample(*model, ClipIn(placed), placed.LocalTime(frame.time));
        };
        const TimelineClip* ended = nullptr;
        Pose pose;
        float total = 0;
        for (const auto& input : frame.inputs) {
            // Finds the clip that ended last, whose pose may have to fill in below.
            if (!input.playing && input.clip->end <= frame.time && (!ended || input.clip->end > ended->end))
                ended = input.clip;
            if (input.weight <= 0) continue;
            total += input.weight;
            // Dividing by the total so far makes a weighted average in one pass. Weights 0.2, 0.3
            // and 0.5 are mixed in with shares 1, 0.6 and 0.5, which leaves each clip its own
            // weight.
            pose = rig.Mix(pose, sample(*input.clip), input.weight / total);
        }
        const bool easingOut = std::ranges::any_of(frame.inputs, [&](const auto& input) {
            return input.playing && frame.time > input.clip->end - input.clip->easeOut;
        });
        // A total below 1 leaves room for a base: at 0.4 the blend gets a share of 0.4 over it.
        // The ended clip serves as base if it had no ease out and no playing clip is easing out;
        // otherwise it is an empty pose.
        if (total >= 1) return pose;
        return rig.Mix(ended && ended->easeOut == 0 && !easingOut ? sample(*ended) : Pose{}, pose, total);
    }

    Ref<Object> model;
    Rig rig;
    std::optional<float> last;
};

class AnimationTrack : public BoundTrack<AnimationMixer> {
public:
    void Prepare() override {
        BoundTrack::Prepare();
        line.AllowKeys({"file"});
        for (const auto& clip : clips) static_cast<AnimationClip&>(*clip).Find(line);
    }
};

class SoundBehaviour : public TimelineBehaviour {
public:
    explicit SoundBehaviour(const DataLine& line)
        : clip(AudioClip::Load(line.Arg(0).Text())), volume(line.Get("volume", 1.f)), loop(line.Flag("loop")) {
        line.AllowKeys({"volume"});
        if (!clip) line.Arg(0).Fail("names no sound");
    }

    // The frame's time is the clip's local one: a jump to 0.2 still plays, while one to 0.5 leaves
    // `source` empty, which OnFrame and OnPause allow for. A loop starts anywhere.
    void OnPlay(const TimelineFrame& frame) override {
        // A source cannot start in the middle, and starting over would be out of step.
        if (frame.jumped && frame.time > kLateStart && !loop) return;
        source = Object::Create("Sound").Add<AudioSource>(clip);
        source->loop = loop;
        source->Play();
    }
    void OnFrame(const TimelineFrame& frame) override {
        if (!source) return;
        source->volume = volume * frame.weight;
        source->mute = ClipSounds::AreMuted();
    }
    void OnPause(Director&) override {
        // Removes the whole object made in OnPlay. Director::Stop sends OnPause to playing clips,
        // so their sounds end with it.
        if (source) source->Owner().Destroy();
    }

private:
    static constexpr float kLateStart = 0.25f;

    AudioClip clip;
    float volume;
    bool loop;
    Ref<AudioSource> source;
};

// Its clips need no behaviour of their own, as the mixer looks just at whether any of them plays.
const TrackKind<BoundTrack<ActivationMixer>, ClipOf<TimelineBehaviour, ClipCapabilities{.extrapolation = true}>>
    activation{"Activation"};
const TrackKind<AnimationTrack, AnimationClip> animation{"Animation"};
const TrackKind<TimelineTrack, ClipOf<SoundBehaviour, ClipCapabilities{.blending = true}>> audio{"Audio"};

}  // namespace
}  // namespace zorvers
