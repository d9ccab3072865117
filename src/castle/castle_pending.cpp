#include "castle/castle.h"
#include "platform/scene/engine.h"

namespace zorvers {

namespace {
const ResetAtLaunch statics{Castle::isModalShow};
}

// These do nothing yet: they stand in until the class is built, so that its callers link.
void Castle::RoomSelect(Ref<Room>) {}
void Castle::RoomUnselect() {}
void Castle::SelectChestRoom() {}
void Castle::SelectCinemaRoom() {}
void Castle::SelectPlayerRoom() {}
void Castle::SelectShopRoom() {}
void Castle::SelectGoldMineRoom() {}
void Castle::HightlightRoom(RoomKind) {}
void Castle::DeHighlightRoom(RoomKind) {}
void Castle::ZoomOut(bool) {}
void Castle::CastleCamera(bool, Vec3) {}
void Castle::BackToDefault() {}

}  // namespace zorvers
