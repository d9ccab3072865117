#pragma once

#include "core/data/enums.h"
#include "platform/scene/component.h"

namespace zorvers {

class Button;

/// Lets the tutorial lock the rooms and offer one collect button.
class RoomsControl : public Component {
public:
    static inline Ref<RoomsControl> instance;

    RoomKind roomKind = RoomKind::None;
    Ref<Button> button;
    bool createButtonEvent = false;

    void GetRooms();
    void InstantiateButton();
};

}  // namespace zorvers
