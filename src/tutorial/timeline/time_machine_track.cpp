#include "platform/timeline/director.h"

namespace zorvers {
namespace {

/// Holds the timeline at the clip's start, until somebody gives the director a speed again.
class TimeMachineBehaviour : public TimelineBehaviour {
    void OnPlay(const TimelineFrame& frame) override {
        if (frame.weight > 0) frame.director.SetSpeed(0);
    }
};

using TimeMachineTrack = TimelineTrack;
using TimeMachineClip = ClipOf<TimeMachineBehaviour>;
const TrackKind<TimeMachineTrack, TimeMachineClip> kind{"TimeMachine"};

}  // namespace
}  // namespace zorvers
