#pragma once

#include "platform/timeline/director.h"

namespace zorvers {

/// Lets a button resume a director that a `TimelinePauser` clip paused.
class TimelineResume : public Component {
public:
    /// The director is the one on its own object.
    bool Event = false;

    void OnClickResume();
    void SetPlayableDirector(Ref<Director> director) { playableDirector = director; }

private:
    void OnStart() override;

    Ref<Director> playableDirector;
};

/// Lets a button or a clip release a director that a `TimeMachine` clip holds.
class PlayableDirectorPlay : public Component {
public:
    static inline Ref<PlayableDirectorPlay> instance;

    /// The director is not the one on its own object.
    bool outOfTimeline = false;

    void Resume();
    void SetPlayableDirector(Ref<Director> director) { playableDirector = director; }
    std::vector<NamedOperation> Operations() override;

private:
    void OnCreate() override { instance = this; }
    void OnStart() override;

    Ref<Director> playableDirector;
};

/// Plays its director at the Y key, and keeps a scene's wishes to rewind and to resume.
class TimeMachineResume : public Component {
public:
    static inline Ref<TimeMachineResume> instance;

    Ref<Director> playableDirector;
    bool Resume = false;

    bool Continue() const { return rewind; }
    void RewindToFalse() { rewind = false; }
    void RewindToFalseToggle(bool value) { rewind = !value; }
    void RewindReset() { rewind = true; }
    bool Pause() const { return true; }

private:
    void OnCreate() override { instance = this; }
    void OnUpdate() override;

    bool rewind = true;
};

}  // namespace zorvers
