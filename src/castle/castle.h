#pragma once

#include "core/data/enums.h"
#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace zorvers {

class Room;

/// The castle scene: its rooms and its camera.
class Castle : public Component {
public:
    static inline Ref<Castle> instance;
    /// A dialog or panel covers the castle, so it takes no input.
    static inline bool isModalShow = false;

    Ref<Room> goldMine;
    Ref<Room> witchRoom;
    Ref<Room> chestRoom;

    void RoomSelect(Ref<Room> room);
    void RoomUnselect();
    void SelectChestRoom();
    void SelectCinemaRoom();
    void SelectPlayerRoom();
    void SelectShopRoom();
    void SelectGoldMineRoom();
    void HightlightRoom(RoomKind kind);
    void DeHighlightRoom(RoomKind kind);

    void ZoomOut(bool defaultPos);
    void CastleCamera(bool active, Vec3 position);
    void BackToDefault();
};

}  // namespace zorvers
