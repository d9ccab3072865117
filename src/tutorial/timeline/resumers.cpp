/*
 * Lets waiting timelines go on, by resuming, restoring speed or playing; without a director, the
 * calls do nothing.
 */
#include "tutorial/timeline/resumers.h"

#include "platform/input/input.h"

namespace zorvers {

void TimelineResume::OnStart() {
    if (Event) playableDirector = Owner().Get<Director>();
}

void TimelineResume::OnClickResume() {
    if (playableDirector) playableDirector->Resume();
}

void PlayableDirectorPlay::OnStart() {
    if (!outOfTimeline) playableDirector = Owner().Get<Director>();
}

void PlayableDirectorPlay::Resume() {
    // A `TimeMachine` clip holds its director by setting speed 0, so speed 1 releases it.
    if (playableDirector) playableDirector->SetSpeed(1);
}

std::vector<NamedOperation> PlayableDirectorPlay::Operations() {
    return {{"Resume", [this](auto&) { Resume(); }}};
}

void TimeMachineResume::OnUpdate() {
    if (!Input::KeyDown(Key::Y)) return;
    if (playableDirector) playableDirector->Play();
    Resume = false;
}

}  // namespace zorvers
