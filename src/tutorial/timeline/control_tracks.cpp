/*
 * Timeline clips that steer playback itself: jumps back to a marker, pauses, holds at speed zero,
 * and changes of game speed and audio pitch. Each behaviour reads its settings from a data line,
 * and the kinds registered at the end tie it to the name used in the data. Jumps and speed changes
 * work through a mixer, which looks at the weights of its track's clips on each frame, while the
 * two stops act on the director directly.
 */
#include <map>

#include "core/services/audio_manager.h"
#include "tutorial/timeline/event_behaviour.h"
#include "tutorial/tutorial_speed.h"

namespace zorvers {
namespace {

struct TimelineJumperBehaviour : TimelineBehaviour {
    enum class TimeMachineAction { Marker, JumpToMarker };
    enum class JumperForUse { Chest, CardUpgrade, Tutorial };

    TimeMachineAction action;
    /// A marker's own, or that of the marker to jump to.
    DataValue markerLabel;
    JumperForUse jumperForUse;

    explicit TimelineJumperBehaviour(const DataLine& line)
        : action(MemberNamed<TimeMachineAction>(line.Arg(0))),
          markerLabel(line.Arg(1)),
          jumperForUse(line.Find("for") ? MemberNamed<JumperForUse>(line["for"]) : JumperForUse::Tutorial) {}
    bool IsMarker() const { return action == TimeMachineAction::Marker; }
    // Jumps meant for Chest or CardUpgrade do nothing here, and Prepare does not check their
    // labels either.
    bool Jumps() const { return !IsMarker() && jumperForUse == JumperForUse::Tutorial; }
};

using TimelineJumperClip = ClipOf<TimelineJumperBehaviour>;

struct TimelineJumperMixerBehaviour : TimelineBehaviour {
    std::map<std::string, float> markerClips;

    void OnFrame(const TimelineFrame& frame) override {
        for (const auto& input : frame.inputs) {
            const auto& clip = input.As<TimelineJumperBehaviour>();
            // With a marker starting at 4 and a jump clip at 9, reaching 9 sends the director back
            // to 4. The lookup throws on an unknown label, so it relies on the check in Prepare.
            if (input.weight > 0 && clip.Jumps()) frame.director.SetTime(markerClips.at(clip.markerLabel.Text()));
        }
    }
};

/// Loops from a marker to a jump until somebody moves the director elsewhere.
class TimelineJumperTrack : public TimelineTrack {
    static const TimelineJumperBehaviour& SettingsOf(const TimelineClip& clip) {
        // The cast is unchecked: it holds because the registration below pairs this track with
        // TimelineJumperClip.
        return static_cast<const TimelineJumperClip&>(clip).prototype;
    }

    void Prepare() override {
        for (const auto& clip : clips) {
            const auto& settings = SettingsOf(*clip);
            // Where two markers share a label, emplace keeps the first.
            if (settings.IsMarker()) mixer.markerClips.emplace(settings.markerLabel.Text(), clip->start);
        }
        // A second pass, since a jump may come before its marker in the list.
        for (const auto& clip : clips) {
            const auto& settings = SettingsOf(*clip);
            if (settings.Jumps() && !mixer.markerClips.contains(settings.markerLabel.Text()))
                settings.markerLabel.Fail("is no marker of this track");
        }
    }
    std::unique_ptr<TimelineBehaviour> CreateMixer() const override {
        // The mixer gets a copy of the marker map, so Prepare has to run first.
        return std::make_unique<TimelineJumperMixerBehaviour>(mixer);
    }

    TimelineJumperMixerBehaviour mixer;
};

struct TimelinePauserBehaviour : OneTimeBehaviour {
    void Act(Director& director) override { director.Pause(); }
};

/// Holds the timeline at the clip's start, until somebody gives the director a speed again.
struct TimeMachineBehaviour : EventBehaviour {
    void Act(Director& director) override { director.SetSpeed(0); }
};

struct TimeDilationBehaviour : TimelineBehaviour {
    float timeScale, audioPitchScale;

    // A missing key means 1, not "leave as is": over a base speed of 2, a clip without a scale
    // pulls the speed towards 1.
    explicit TimeDilationBehaviour(const DataLine& line)
        : timeScale(line.Get("scale", 1.f)), audioPitchScale(line.Get("pitch", 1.f)) {
        line.AllowKeys({"scale", "pitch"});
    }
};

class TimeDilationMixerBehaviour : public TimelineBehaviour {
    static void Apply(float timeScale, float pitch) {
        time_scale::Ask(kTutorialSpeed, timeScale);
        for (const Ref<AudioSource>& player : AudioManager::GetSinglePlayers()) player->pitch = pitch;
    }

    // Read once, so that each frame blends from the same base and not from the result of the frame
    // before.
    void OnGraphStart(Director&) override { m_OldTimeScale = TutorialSpeed(); }
    void OnGraphStop(Director&) override { Apply(m_OldTimeScale, 1); }
    void OnFrame(const TimelineFrame& frame) override {
        float timeScale = m_OldTimeScale, pitch = 1;
        for (const auto& input : frame.inputs) {
            const auto& clip = input.As<TimeDilationBehaviour>();
            // Each clip adds its weighted distance from the base. From a base of 1, a scale of
            // 0.25 at weight 0.5 gives 1 + 0.5 * (0.25 - 1) = 0.625; with no weight the base
            // stays.
            timeScale += input.weight * (clip.timeScale - m_OldTimeScale);
            pitch += input.weight * (clip.audioPitchScale - 1);
        }
        Apply(timeScale, pitch);
    }

    float m_OldTimeScale = 1;
};

using TimeDilationClip = ClipOf<TimeDilationBehaviour, ClipCapabilities{.blending = true, .extrapolation = true}>;

const TrackKind<TimelineJumperTrack, TimelineJumperClip> jumper{"TimelineJumper"};
const EventKind<TimelinePauserBehaviour> pauser{"TimelinePauser"};
const EventKind<TimeMachineBehaviour> timeMachine{"TimeMachine"};
const TrackKind<TrackOf<TimeDilationMixerBehaviour>, TimeDilationClip> dilation{"TimeDilation"};

}  // namespace
}  // namespace zorvers
