#include "castle/room.h"

namespace zorvers {

// These do nothing yet: they stand in until the class is built, so that its callers link.
void Room::UIFillProgress(ProgressInfo&, UIProgressType) {}
void Room::SetConstructionVisual(int) {}
void Room::OpenConstructionVisual() {}
void Room::OpenFastConstructionVisual() {}

}  // namespace zorvers
