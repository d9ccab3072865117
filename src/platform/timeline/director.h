#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/timeline/timeline.h"

namespace zorvers {

/// Plays a timeline on scaled time. Any of its operations may be called from inside a clip.
class Director : public Component {
public:
    bool playOnEnable = false;

    Director() = default;
    explicit Director(std::string_view timelinePath, bool playOnEnable = false)
        : playOnEnable(playOnEnable), timeline(&Timeline::Load(timelinePath)) {}
    /// A clone is stopped.
    Director(const Director& other);

    /// Stops first, unless it is the timeline that the director has already.
    void SetTimeline(std::string_view path) { SetTimeline(Timeline::Load(path)); }
    void SetTimeline(const Timeline& next);
    bool HasTimeline(std::string_view path) const { return timeline == &Timeline::Load(path); }

    /// Goes on from the director's time, also when paused. On an inactive object it starts with the activation.
    void Play();
    void Pause();
    /// Does nothing unless it is paused.
    void Resume();
    /// Also by deactivation and at the end. Time goes back to 0 and speed to 1.
    void Stop();
    /// Also while it holds at speed 0.
    bool IsPlaying() const { return state == State::Playing; }
    bool IsPaused() const { return state == State::Paused; }

    float PlayTime() const { return time; }
    /// The next evaluation is at exactly this time. The clips on the way are skipped, and a pause stays.
    void SetTime(float seconds);
    float Speed() const { return speed; }
    /// At 0 the time stands still while the clips are still evaluated.
    void SetSpeed(float value) { speed = std::max(value, 0.f); }
    float Length() const { return timeline ? timeline->length : 0; }

    /// Tells which object the timeline means by a name.
    void Bind(std::string name, Ref<Object> object) { references[std::move(name)] = object; }
    /// What was bound; or "." for the director's object; or the first of that name under it, then in the whole scene,
    /// inactive ones included. "Panel/Title" is a Title anywhere under a Panel.
    Ref<Object> Resolve(std::string_view name) const;

    void Advance(float seconds);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    enum class State { Stopped, Playing, Paused };
    struct Graph;

    void Build();
    float NextStop(float target) const;
    void Evaluate(bool jumped);

    const Timeline* timeline = nullptr;
    std::map<std::string, Ref<Object>, std::less<>> references;
    /// Shared with the evaluation under way, which may outlast it.
    std::shared_ptr<Graph> graph;
    State state = State::Stopped;
    float time = 0, speed = 1;
    bool sought = true;
};

}  // namespace zorvers
