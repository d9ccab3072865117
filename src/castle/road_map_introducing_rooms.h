#pragma once

#include "core/data/enums.h"
#include "platform/scene/component.h"

namespace zorvers {

class LocalizeText;

/// The cinematic that opens a room won on the cup road.
class RoadMapIntroducingRooms : public Component {
public:
    /// Makes the cinematic and starts it at the room's section of its timeline.
    static void Introduce(RoomKind kind, float seconds);

    Ref<LocalizeText> CreateSubtitle();
    /// False opens the room's door; true selects the room and ends the cinematic.
    void SelectRoom(bool select);
};

}  // namespace zorvers
