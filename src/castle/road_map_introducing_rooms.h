#pragma once

#include "platform/scene/component.h"

namespace zorvers {

class LocalizeText;

/// The cinematic that opens a room won on the cup road.
class RoadMapIntroducingRooms : public Component {
public:
    Ref<LocalizeText> CreateSubtitle();
    /// False opens the room's door; true selects the room and ends the cinematic.
    void SelectRoom(bool select);
};

}  // namespace zorvers
