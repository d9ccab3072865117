/*
 * Turns parsed data lines into tracks of clips. Each kind of track registers two factories under a
 * name, and reading a line finds them by its keyword, makes the track and reads every child line
 * as a clip. Neighbours in order of start then settle held ends and fades between them, and the
 * track's own Prepare runs last, when those times are final.
 */
#include "platform/timeline/track.h"

#include <limits>
#include <map>

namespace zorvers {
namespace {

constexpr float kShortestClip = 0.001f;

// Built at first use, so that a TrackKind defined as a static object can register before the
// statics of this file are set up.
auto& Kinds() {
    static std::map<std::string, TimelineTrack::Kind> kinds;
    return kinds;
}

std::unique_ptr<TimelineClip> ReadClip(const DataLine& line, const TimelineTrack::Kind& kind) {
    const float start = DataValue{line.keyword, line.place + ": the start"}.Float(), duration = line.Arg(0).Float();
    if (start < 0 || duration < 0) line.Fail("its start and duration cannot be negative");
    DataLine own = line;
    own.args.erase(own.args.begin());
    std::erase(own.args, "hold");
    std::erase_if(own.keys, [](const auto& key) {
        return key.first == "in" || key.first == "out" || key.first == "from" || key.first == "speed";
    });
    auto clip = kind.makeClip(own);

    const ClipCapabilities can = clip->Capabilities();
    if (!can.blending && (line.Find("in") || line.Find("out"))) line.Fail("this kind of clip does not blend");
    if (!can.retiming && (line.Find("from") || line.Find("speed")))
        line.Fail("this kind of clip has no time to change");
    if (!can.extrapolation && line.Flag("hold")) line.Fail("this kind of clip cannot be held");
    clip->start = start;
    clip->duration = std::max(duration, kShortestClip);
    // Summed in whole tenths of a millisecond, so that 0.1 + 0.2 ends exactly where a clip at 0.3 starts.
    const double end = std::round((double{start} + clip->duration) * 1e4) / 1e4;
    // Infinity marks a held clip until FitTogether gives it an end; the last clip in order of
    // start keeps it.
    clip->end = line.Flag("hold") ? std::numeric_limits<float>::infinity() : static_cast<float>(end);
    clip->easeIn = line.Get("in", 0.f);
    clip->easeOut = line.Get("out", 0.f);
    clip->from = line.Get("from", 0.f);
    clip->speed = line.Get("speed", 1.f);
    return clip;
}

void FitTogether(TimelineClip& earlier, TimelineClip& later) {
    // Held from 0 for 2 seconds, with the next clip at 5 and `in=1`, it ends at 6, which leaves
    // one second of overlap to fade over.
    if (std::isinf(earlier.end)) earlier.end = std::max(later.start + later.easeIn, earlier.start + earlier.duration);
    const float overlap = earlier.end - later.start;
    // The overlap replaces any `in=` and `out=` written there. A clip that outlasts the later one
    // is left alone, as there is nothing to fade over to.
    if (overlap > 0 && earlier.end <= later.end && earlier.Capabilities().blending)
        earlier.easeOut = later.easeIn = overlap;
}

}  // namespace

void TimelineTrack::Register(std::string name, Kind kind) { Kinds()[std::move(name)] = std::move(kind); }

std::unique_ptr<TimelineTrack> TimelineTrack::Read(const DataLine& line) {
    const auto kind = Kinds().find(line.keyword);
    if (kind == Kinds().end()) line.Fail("is no kind of track");
    auto track = kind->second.makeTrack();
    track->line = line;
    track->line.children.clear();
    std::vector<TimelineClip*> inOrder;
    inOrder.reserve(line.children.size());
    for (const DataLine& child : line.children)
        inOrder.push_back(track->clips.emplace_back(ReadClip(child, kind->second)).get());
    // Only the pointers are sorted: the track's clips stay in the file's order, and so do clips
    // with equal starts.
    std::ranges::stable_sort(inOrder, {}, &TimelineClip::start);
    for (std::size_t i = 1; i < inOrder.size(); ++i) FitTogether(*inOrder[i - 1], *inOrder[i]);
    track->Prepare();
    return track;
}

}  // namespace zorvers
