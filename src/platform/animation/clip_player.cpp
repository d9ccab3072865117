/*
 * Plays the clips of a motion file one at a time. Play, Restart, Stop and SetTime choose the clip
 * and the time; Advance moves the time, applies the pose, runs the moments passed and starts the
 * next queued clip. A moment may give an order itself, so orders that set the clip or time raise a
 * counter, and Advance drops the rest of its frame when that has changed.
 */
#include "platform/animation/clip_player.h"

#include "platform/animation/motion_file.h"
#include "platform/scene/engine.h"
#include "platform/scene/roster.h"
#include "platform/scene/time.h"

namespace zorvers {
namespace {

const EngineTask advance{Phase::Animation,
                         [] { Roster<ClipPlayer>::ForEach([](ClipPlayer& each) { each.Advance(Time::Delta()); }); }};

}  // namespace

ClipPlayer::ClipPlayer(std::string_view motionPath, bool playOnEnable)
    : ClipPlayer(MotionFile::Load(motionPath), playOnEnable) {}

ClipPlayer::ClipPlayer(const MotionFile& file, bool playOnEnable) : playOnEnable(playOnEnable), file(&file) {
    if (file.clips.empty()) throw AssetError{file.name + " has no clip"};
    defaultClip = current = &file.clips.front();
}

const Clip& ClipPlayer::Named(std::string_view name) const {
    return name.empty() ? *defaultClip : file->ClipNamed(name);
}
void ClipPlayer::Begin(const Clip& clip) {
    current = &clip;
    time = speed < 0 ? clip.length : 0;
    playing = placed = fresh = true;
    ++orders;
}

void ClipPlayer::Play(std::string_view name) {
    if (current == &Named(name) && placed)
        playing = true;
    else
        Restart(name);
}

void ClipPlayer::Restart(std::string_view name) {
    Begin(Named(name));
    queue.clear();
}

void ClipPlayer::Queue(std::string_view name) {
    if (playing)
        queue.push_back(&Named(name));
    else
        Restart(name);
}

void ClipPlayer::Stop() {
    playing = placed = false;
    time = 0;
    queue.clear();
    ++orders;
}

void ClipPlayer::SetTime(float seconds) {
    // Before the first order, SetDefaultClip may have chosen a default that current does not yet
    // follow.
    if (orders++ == 0) current = defaultClip;
    time = current->Wrap(seconds);
    placed = true;
    // At time 0 the moments there are still to come, so the next step includes them.
    fresh = time == 0;
    rig.Apply(rig.Sample(Owner(), *current, time));
}

void ClipPlayer::Advance(float seconds) {
    if (!playing) return;
    const Clip& clip = *current;
    const float step = seconds * speed, from = time;
    // A loop ends only when a clip is queued. With length 2, time 1.9 and step 0.2, an ending clip
    // stops at 2, while a loop runs on to 2.1 and wraps to 0.1.
    const bool ended =
        (!clip.loop || !queue.empty()) && (step > 0 ? from + step >= clip.length : step < 0 && from + step <= 0);
    const float to = ended ? Clamp(from + step, 0, clip.length) : from + step;
    const bool includeFrom = step != 0 && std::exchange(fresh, false);
    time = clip.Wrap(to);
    // Cleared before the moments run, so a Play from one of them starts the clip over.
    if (ended) playing = placed = false;

    const int order = orders;
    const auto undisturbed = [&] { return orders == order && IsRunning(); };
    rig.Apply(rig.Sample(Owner(), clip, time));
    clip.RunMoments(Owner(), from, to, includeFrom, undisturbed);
    if (!ended || !undisturbed() || queue.empty()) return;
    // Restart would empty the queue, so Begin is used.
    Begin(*queue.front());
    queue.pop_front();
}

void ClipPlayer::OnEnable() {
    Roster<ClipPlayer>::Join(*this);
    if (playOnEnable && !playing) Play();
}

void ClipPlayer::OnDisable() {
    Roster<ClipPlayer>::Leave(*this);
    if (!Owner().ActiveInTree()) Stop();
}

}  // namespace zorvers
