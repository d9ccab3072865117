#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/data_file.h"
#include "platform/scene/object.h"

namespace zorvers {

class Director;
class TimelineBehaviour;
class TimelineClip;

/// What a behaviour learns when the director evaluates.
struct TimelineFrame {
    struct Input {
        const TimelineClip* clip = nullptr;
        TimelineBehaviour* behaviour = nullptr;
        /// 0 outside the clip.
        float weight = 0;
        bool playing = false;

        /// A track holds clips of its own kind only.
        template <class T>
        T& As() const {
            return static_cast<T&>(*behaviour);
        }
    };

    Director& director;
    /// The object that the track names, if there is one.
    Ref<Object> bound;
    /// For a mixer the timeline's time; for a clip its own.
    float time;
    /// A mixer's is 1.
    float weight;
    /// The time was set, or has only just begun, rather than run up to here.
    bool jumped;
    /// One for each clip of the track, in the file's order.
    const std::vector<Input>& inputs;
};

/// What a clip or a track does while a director plays. They are made anew for every play from the start.
class TimelineBehaviour {
public:
    virtual ~TimelineBehaviour() = default;

    virtual void OnCreate(Director&) {}
    /// Pausing and resuming the director raise neither of these.
    virtual void OnGraphStart(Director&) {}
    virtual void OnGraphStop(Director&) {}
    virtual void OnDestroy(Director&) {}
    /// The playhead has entered, or left, the clip. Mixers get neither.
    virtual void OnPlay(const TimelineFrame&) {}
    virtual void OnPause(Director&) {}
    /// For a clip while the playhead is inside it; for a mixer always, after its clips. A frame in which clips start is
    /// evaluated once at each start.
    virtual void OnFrame(const TimelineFrame&) {}
};

/// Which of the common settings a kind of clip takes.
struct ClipCapabilities {
    /// `in=`, `out=`, and overlaps that fade over.
    bool blending = false;
    /// `hold`: it stays on until the next clip.
    bool extrapolation = false;
    /// `from=` and `speed=`.
    bool retiming = false;
};

/// The settings of one clip, shared by all directors. A kind reads its own in a constructor that takes the DataLine,
/// from which the times and the common settings have been removed.
class TimelineClip {
public:
    float start = 0, duration = 0;
    /// Past its duration if it is held.
    float end = 0;
    float easeIn = 0, easeOut = 0, from = 0, speed = 1;

    virtual ~TimelineClip() = default;
    virtual std::unique_ptr<TimelineBehaviour> CreateBehaviour(Director& director) const = 0;
    virtual ClipCapabilities Capabilities() const { return {}; }

    float LocalTime(float time) const { return from + Clamp(time - start, 0, duration) * speed; }
};

class TimelineTrack {
public:
    /// Without its clips' lines. Its first argument, if any, names the bound object.
    DataLine line;
    std::vector<std::unique_ptr<TimelineClip>> clips;

    virtual ~TimelineTrack() = default;
    virtual std::unique_ptr<TimelineBehaviour> CreateMixer() const { return std::make_unique<TimelineBehaviour>(); }
    /// Once the clips are read. Throws AssetError for what does not fit together.
    virtual void Prepare() {}

    struct Kind {
        std::function<std::unique_ptr<TimelineTrack>()> makeTrack;
        std::function<std::unique_ptr<TimelineClip>(const DataLine&)> makeClip;
    };
    static void Register(std::string name, Kind kind);
    /// Throws AssetError.
    static std::unique_ptr<TimelineTrack> Read(const DataLine& line);
};

/// Builds a T from the line if it takes one.
template <class T>
T FromDataLine([[maybe_unused]] const DataLine& line) {
    if constexpr (std::is_constructible_v<T, const DataLine&>)
        return T(line);
    else
        return T();
}

/// A clip whose behaviour is a copy of one that was read from its line.
template <class Behaviour, ClipCapabilities kCapabilities = ClipCapabilities{}>
class ClipOf : public TimelineClip {
public:
    Behaviour prototype;

    explicit ClipOf(const DataLine& line) : prototype(FromDataLine<Behaviour>(line)) {}
    std::unique_ptr<TimelineBehaviour> CreateBehaviour(Director&) const override {
        return std::make_unique<Behaviour>(prototype);
    }
    ClipCapabilities Capabilities() const override { return kCapabilities; }
};

template <class Mixer>
class TrackOf : public TimelineTrack {
public:
    std::unique_ptr<TimelineBehaviour> CreateMixer() const override { return std::make_unique<Mixer>(); }
};

/// Lets timelines use a kind of track: `const TrackKind<CanvasTrack, CanvasClip> kind{"Canvas"};`
template <class Track, class Clip>
struct TrackKind {
    explicit TrackKind(std::string name) {
        TimelineTrack::Register(
            std::move(name), {[] { return std::make_unique<Track>(); },
                              [](const DataLine& line) { return std::make_unique<Clip>(FromDataLine<Clip>(line)); }});
    }
};

}  // namespace zorvers
