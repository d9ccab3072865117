#pragma once

#include "core/data/enum_names.h"
#include "platform/timeline/director.h"

namespace zorvers {

/// A clip that acts each time the playhead enters it.
class EventBehaviour : public TimelineBehaviour {
protected:
    virtual void Act(Director& director) = 0;

private:
    void OnPlay(const TimelineFrame& frame) override {
        if (frame.weight > 0) Act(frame.director);
    }
};

/// A clip that acts once for each play of its timeline, however often that loops over it.
class OneTimeBehaviour : public TimelineBehaviour {
protected:
    virtual void Act(Director& director) = 0;

private:
    void OnFrame(const TimelineFrame& frame) override {
        if (frame.weight > 0 && !std::exchange(clipPlayed, true)) Act(frame.director);
    }

    bool clipPlayed = false;
};

/// A kind of track whose clips need no mixer.
template <class Behaviour, ClipCapabilities kCapabilities = ClipCapabilities{}>
using EventKind = TrackKind<TimelineTrack, ClipOf<Behaviour, kCapabilities>>;

/// The member of an enumeration that a clip's setting names. Throws AssetError.
template <class E>
E MemberNamed(const DataValue& value) {
    const std::optional<E> member = EnumNamed<E>(value.Text());
    if (!member) value.Fail("is none of the names that it may be");
    return *member;
}

}  // namespace zorvers
