/*
 * Moves timelines forward frame by frame. A task in the Timeline phase calls Advance on the
 * directors in the roster; Advance builds a missing graph, moves the time from stop to stop and
 * has Evaluate tell the behaviours at each. Those calls may stop, seek or restart the director, so
 * the code holds its own shared pointer to the graph and compares it with the member before it
 * goes on.
 */
#include "platform/timeline/director.h"

#include "platform/base/strings.h"
#include "platform/scene/engine.h"
#include "platform/scene/roster.h"
#include "platform/scene/time.h"

namespace zorvers {
namespace {

const EngineTask advance{Phase::Timeline,
                         [] { Roster<Director>::ForEach([](Director& each) { each.Advance(Time::Delta()); }); }};

// Multiplies both eases. For a clip from 2 to 6 with easeIn 1 and easeOut 2, the weight is 0.5 at
// 2.5, 1 at 3.5 and 0.5 at 5. An ease of 0 is left out, as smoothstep is undefined for an empty
// range.
float WeightAt(const TimelineClip& clip, float time) {
    const float in = clip.easeIn > 0 ? glm::smoothstep(0.f, clip.easeIn, time - clip.start) : 1;
    return in * (clip.easeOut > 0 ? glm::smoothstep(0.f, clip.easeOut, clip.end - time) : 1);
}

// A name that is not found leaves the node empty to the end; an empty list gives the node itself,
// which Resolve relies on for roots.
Ref<Object> Descend(Ref<Object> node, std::span<const std::string> names) {
    for (const std::string& name : names) {
        if (node) node = node->FindDeep(name);
    }
    return node;
}

}  // namespace

struct Director::Graph {
    struct Lane {
        const TimelineTrack* track;
        TimelineBehaviour* mixer;
        std::vector<TimelineFrame::Input> inputs;
        Ref<Object> bound;
    };

    // Owns the mixers and clip behaviours. The lanes hold plain pointers to them, which stay valid
    // as the vector grows because each is allocated by itself.
    std::vector<std::unique_ptr<TimelineBehaviour>> behaviours;
    std::vector<Lane> lanes;

    void TellAll(Director& director, void (TimelineBehaviour::*call)(Director&)) const {
        for (const auto& behaviour : behaviours) Guarded(&director, [&] { std::invoke(call, *behaviour, director); });
    }
};

Director::Director(const Director& other)
    : Component(other), playOnEnable(other.playOnEnable), timeline(other.timeline), references(other.references) {}

void Director::SetTimeline(const Timeline& next) {
    if (timeline == &next) return;
    if (timeline) Stop();
    timeline = &next;
}

void Director::Play() {
    if (!timeline) return;
    state = State::Playing;
    // While the object is not running just the state is set, and Advance builds the graph once the
    // director has joined the roster. A graph kept through a pause is used again.
    if (IsRunning() && !graph) Build();
}

void Director::Pause() {
    if (IsPlaying()) state = State::Paused;
}

void Director::Resume() {
    if (IsPaused()) state = State::Playing;
}

void Director::Stop() {
    state = State::Stopped;
    speed = 1;
    SetTime(0);
    // The graph is taken out, and the state reset, before any behaviour is told. A Stop from
    // inside a callback then finds nothing left to end, and a Play from there is not undone.
    const auto ending = std::exchange(graph, nullptr);
    if (!ending) return;
    for (const Graph::Lane& lane : ending->lanes) {
        for (const auto& input : lane.inputs) {
            if (input.playing) Guarded(this, [&] { input.behaviour->OnPause(*this); });
        }
    }
    ending->TellAll(*this, &TimelineBehaviour::OnGraphStop);
    ending->TellAll(*this, &TimelineBehaviour::OnDestroy);
}

void Director::SetTime(float seconds) {
    time = std::max(seconds, 0.f);
    // Makes the next Advance evaluate at this time instead of adding the frame's seconds. As Stop
    // comes through here too, the next Play begins with an evaluation at 0.
    sought = true;
}

Ref<Object> Director::Resolve(std::string_view name) const {
    if (const auto found = references.find(name); found != references.end()) return found->second;
    if (name == ".") return Owner();
    const std::vector<std::string> names = Split(name, '/');
    if (const Ref<Object> own = Descend(Owner(), names)) return own;
    for (const Ref<Object>& root : Object::Roots()) {
        // A root that bears the first name uses it up: for "Panel/Title", a root called Panel is
        // searched for Title, any other root for Panel and then Title.
        if (const Ref<Object> found = Descend(root, std::span{names}.subspan(root->name == names[0]))) return found;
    }
    return {};
}

void Director::OnEnable() {
    Roster<Director>::Join(*this);
    if (playOnEnable) Play();
}

void Director::OnDisable() {
    Roster<Director>::Leave(*this);
    Stop();
}

void Director::Build() {
    const auto built = std::make_shared<Graph>();
    for (const auto& track : timeline->tracks) {
        Graph::Lane& lane =
            built->lanes.emplace_back(track.get(), built->behaviours.emplace_back(track->CreateMixer()).get());
        for (const auto& clip : track->clips)
            lane.inputs.push_back({clip.get(), built->behaviours.emplace_back(clip->CreateBehaviour(*this)).get()});
    }
    // Set before the callbacks, so that a Stop from OnCreate ends this graph; OnGraphStart is then
    // skipped.
    graph = built;
    built->TellAll(*this, &TimelineBehaviour::OnCreate);
    if (graph == built) built->TellAll(*this, &TimelineBehaviour::OnGraphStart);
}

/// Stopping at each clip's start lets a hold or a jump act before anything behind it does, and steps over no clip.
float Director::NextStop(float target) const {
    float stop = target;
    for (const auto& track : timeline->tracks) {
        for (const auto& clip : track->clips) {
            // A clip that eases in has no weight at its very start.
            const float first =
                clip->easeIn > 0 ? clip->start + std::min(clip->easeIn, clip->duration) / 2 : clip->start;
            // Being strictly later than the present time, each stop makes progress. A clip at 2
            // with easeIn 1 and duration 4 gives 2.5, so going from 1 to 3 evaluates at 2.5 and
            // then at 3.
            if (first > time) stop = std::min(stop, first);
        }
    }
    return stop;
}

void Director::Advance(float seconds) {
    if (state == State::Stopped) return;
    if (!graph) Build();
    if (!graph) return;
    const auto running = graph;
    const auto undisturbed = [&] { return graph == running && IsPlaying() && IsRunning() && !sought; };
    // A sought time is evaluated even while paused, and this frame's seconds are not added.
    if (std::exchange(sought, false)) {
        time = std::min(time, timeline->length);
        Evaluate(true);
    } else if (IsPlaying()) {
        const float target = std::min(time + seconds * speed, timeline->length);
        // The body runs at least once, so that at speed 0 the clips are still evaluated.
        do {
            time = NextStop(target);
            Evaluate(false);
        } while (undisturbed() && speed > 0 && time < target);
    }
    if (!undisturbed() || speed == 0 || time < timeline->length) return;
    if (timeline->ending == Timeline::Ending::Stop) return Stop();
    if (timeline->ending == Timeline::Ending::Hold) return;
    // For a loop, clips still playing are paused so that they get a new OnPlay. What passes the
    // end is dropped: with length 10, a step of 0.3 from 9.9 evaluates at 10, and the next frame
    // at 0.
    for (Graph::Lane& lane : running->lanes) {
        for (auto& input : lane.inputs) {
            if (graph == running && std::exchange(input.playing, false))
                Guarded(this, [&] { input.behaviour->OnPause(*this); });
        }
    }
    SetTime(0);
}

void Director::Evaluate(bool jumped) {
    const auto running = graph;
    const float now = time, length = timeline->length;
    const auto tell = [&](const auto& call) {
        if (graph == running && !IsDestroyed()) Guarded(this, call);
    };
    // The end is exclusive, so of two clips that meet at 3 just the second plays there. At the
    // timeline's own end a clip reaching it still counts, which lets a hold show it.
    const auto contains = [&](const TimelineClip& clip) {
        return now >= clip.start && (now < clip.end || (now == length && clip.end >= length));
    };
    // What ends comes before what begins at the same time.
    for (Graph::Lane& lane : running->lanes) {
        for (auto& input : lane.inputs) {
            input.weight = contains(*input.clip) ? WeightAt(*input.clip, now) : 0;
            if (!contains(*input.clip) && graph == running && std::exchange(input.playing, false))
                tell([&] { input.behaviour->OnPause(*this); });
        }
    }
    for (Graph::Lane& lane : running->lanes) {
        if (const auto& args = lane.track->line.args; !args.empty()) {
            // Drops the mark of an optional name: "Door?" is looked up as "Door".
            const std::string_view name{args[0].data(), args[0].size() - args[0].ends_with('?')};
            // An object found by searching is kept while it exists. A bound name is looked up at
            // each evaluation, so that a later Bind takes effect.
            if (!lane.bound || references.contains(name)) lane.bound = Resolve(name);
        }
        for (auto& input : lane.inputs) {
            if (!contains(*input.clip)) continue;
            const TimelineFrame frame{*this, lane.bound, input.clip->LocalTime(now), input.weight, jumped, lane.inputs};
            // Marked as playing before OnPlay, so that a Stop from inside it still sends the
            // matching OnPause.
            if (!std::exchange(input.playing, true)) tell([&] { input.behaviour->OnPlay(frame); });
            tell([&] { input.behaviour->OnFrame(frame); });
        }
        tell([&] { lane.mixer->OnFrame({*this, lane.bound, now, 1, jumped, lane.inputs}); });
    }
}

}  // namespace zorvers
