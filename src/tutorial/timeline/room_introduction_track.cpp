/*
 * Steps a room introduction from its director's timeline, either by writing a subtitle or by
 * selecting the room. Only the Subtitle step uses `key`.
 */
#include "castle/road_map_introducing_rooms.h"
#include "core/ui/localize_text.h"
#include "tutorial/timeline/event_behaviour.h"

namespace zorvers {
namespace {

/// Calls the RoadMapIntroducingRooms beside its director.
struct RoomIntroductionBehaviour : EventBehaviour {
    enum class Step { Subtitle, Open, Select };

    Step step;
    std::string key;

    explicit RoomIntroductionBehaviour(const DataLine& line)
        : step(MemberNamed<Step>(line.Arg(0))), key(line.Get("key", "")) {}

    void Act(Director& director) override {
        RoadMapIntroducingRooms& introduction = *director.Owner().Get<RoadMapIntroducingRooms>();
        if (step == Step::Subtitle) return introduction.CreateSubtitle()->SetTranslateText(key);
        // Open and Select share this call and differ in its argument: Open passes false, Select
        // true.
        introduction.SelectRoom(step == Step::Select);
    }
};

const EventKind<RoomIntroductionBehaviour> kind{"RoomIntroduction"};

}  // namespace
}  // namespace zorvers
