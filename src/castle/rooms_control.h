#pragma once

#include "core/data/enums.h"
#include "platform/scene/object.h"

namespace zorvers {

class Button;
class Commands;
class RoomInfo;

/// Lets the tutorial lock the rooms and offer one collect button.
class RoomsControl : public Component {
public:
    static inline Ref<RoomsControl> instance;

    RoomKind roomKind = RoomKind::None;
    Ref<Commands> commands;
    Ref<Button> button;
    bool createButtonEvent = false;

    void GetRooms();
    void InstantiateButton();
    void DestroyCloneObject();
    void SelectWitchRoom(RoomKind kind);

private:
    void OnCreate() override { instance = this; }

    Ref<RoomInfo> roomInfo;
    Ref<Object> clone;
};

}  // namespace zorvers
