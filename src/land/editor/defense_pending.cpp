#include "land/editor/defense.h"
#include "platform/scene/engine.h"

namespace zorvers {

namespace {
const ResetAtLaunch statics{Defense::isModalShow};
}

// These do nothing yet: they stand in until the class is built, so that its callers link.
void Defense::PathSavedOnServer(bool) {}
void Defense::DefenseCamera(bool, Vec3) {}
void Defense::DisableItemCollider() {}
bool Defense::IsPathModified() { return {}; }
void Defense::Load(const std::vector<userLandItemsClass>&, bool) {}
void Defense::ItemLandUnselect() {}
void Defense::ItemDelete(bool) {}
void Defense::InsertItem(int, int, Vec2, int, PayType, ItemRarity) {}
void Defense::UpdateItemPosition(int, Vec2) {}

}  // namespace zorvers
