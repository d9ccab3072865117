/*
 * Decides where an item may stand and carries it through lifting, dragging and landing. Land lifts
 * it and notes the old tile, Move follows the pointer and refreshes Landable, and Land then
 * accepts, reverts or deletes by that answer. Platforms own what they carry through ChildsList,
 * which AttachTo and ClearParent keep in step with the object tree. The wall's cells are the
 * shared record of who stands where, and Defense hears of each insertion and move.
 */
#include "land/defense_data.h"
#include "land/editor/defense.h"
#include "land/item.h"
#include "land/wall.h"
#include "platform/base/log.h"
#include "platform/render/renderer.h"
#include "tutorial/tutorial_manager.h"

namespace zorvers {

namespace {

constexpr Color kFitsTint{0, 1, 0, 0.5f}, kBlockedTint{1, 0, 0, 0.5f};
/// The tutorial's first trap snaps to its place from anywhere in this area.
const Rect kTutorialDropArea{{88, 19}, {94, 23}};
const Vec2 kTutorialTile{90, 21};

bool InDesignLesson() {
    return TutorialManager::instance && TutorialManager::CurrentTutorialState == TutorialStates::DefenseDesign;
}

bool IsPlatform(Ref<Item> item) { return item && item->Type == ItemType::Platform; }

}  // namespace

// Anything that is not OnPlatform looks upwards, so this has a meaning only for the two types that
// need a platform.
Ref<Item> Item::SupportAt(int column) const {
    return wall->GetItem(column, Type == ItemType::OnPlatform ? RowBelow() : RowAbove());
}

void Item::SetLandable(bool value) {
    Landable = value;
    TintTree(*grid, value ? kFitsTint : kBlockedTint);
}

void Item::CheckLandable() {
    // One platform under the centre is enough here: an item 3 wide at x 10 asks column 11.
    SetLandable(wall->IsVacant(TilePosition, TileSize) && (!NeedsPlatform() || IsPlatform(SupportAt(CenterColumn()))));
}

void Item::CheckLandable(Vec2 tile, Vec2 size) {
    if (!InDesignLesson())
        return SetLandable(wall->IsVacant(tile, size) && (!NeedsPlatform() || CheckVerticalLandable()));
    // In the lesson only the area counts, and the tile and size passed in are ignored. A hit moves
    // the item to the fixed tile at once.
    SetLandable(kTutorialDropArea.Contains(TilePosition));
    if (!Landable) return;
    TilePosition = kTutorialTile;
    wall->Move(Owner(), TilePosition, TileSize);
}

// An item 3 wide at x 10 needs platforms at columns 10, 11 and 12. They may be different
// platforms.
bool Item::CheckVerticalLandable() const {
    for (int column = FirstColumn(); column <= LastColumn(); ++column) {
        if (!IsPlatform(SupportAt(column))) return false;
    }
    return true;
}

// Tests just the two end columns, which is enough to tell whether the item reaches over to a
// neighbour.
bool Item::CheckVerticalParent(const Item& platform) const {
    return SupportAt(FirstColumn()) == &platform && SupportAt(LastColumn()) == &platform;
}

// A platform may not move while something rests on it and on a neighbour. Take platforms at
// columns 0-4 and 5-9 with a trap across 4 and 5: its centre makes it a child of the second. The
// first is blocked because a foreign item lies over its end, the second because its child's first
// column has another support.
void Item::CheckMovability() {
    Movable = true;
    if (Type != ItemType::Platform) return;
    const auto foreign = [&](int column, int row, ItemType type) {
        const Ref<Item> item = wall->GetItem(column, row);
        return item && item->Type == type && std::ranges::find(ChildsList, item) == ChildsList.end();
    };
    for (const int column : {FirstColumn(), LastColumn()}) {
        if (foreign(column, RowAbove(), ItemType::OnPlatform) || foreign(column, RowBelow(), ItemType::UnderPlatform))
            Movable = false;
    }
    for (const Ref<Item>& child : ChildsList) Movable &= child->CheckVerticalParent(*this);
}

void Item::Move(Vec3 point) {
    // Outside the design lesson a running tutorial ignores drags.
    if (TutorialManager::instance && !InDesignLesson()) return;
    float on = 0, under = 0;
    for (const Ref<Item>& child : ChildsList) {
        float& height = child->Type == ItemType::OnPlatform ? on : under;
        height = std::max(height, child->TileSize.y);
    }
    TilePosition = wall->GetTilePos(point, TileSize, on, under);
    wall->Move(Owner(), TilePosition, TileSize);
    // The checked area includes the load. A platform 1 high at y 10, with a trap 2 high on it and
    // one 1 high under it, needs rows 9 to 12 free.
    CheckLandable(TilePosition - Vec2{0, under}, TileSize + Vec2{0, on + under});
}

void Item::MoveToTheLessonsPlace() {
    TilePosition = kTutorialTile;
    wall->Move(Owner(), TilePosition, TileSize);
    // Set without a check, so that the following Land accepts the place.
    SetLandable(true);
}

void Item::Land(bool landed) {
    if (landed == Landed) return;
    if (landed && !Landable) {
        // An item that was never put down has no place to go back to.
        if (!OnceLanded) return Defense::instance->ItemDelete(false);
        TilePosition = oldTilePosition;
        wall->Move(Owner(), TilePosition, TileSize);
        CheckLandable();
        // Its old place is blocked as well, so it stays lifted.
        if (!Landable) return;
    }

    Landed = landed;
    // OccupySet gets nothing but the item, so Landed has to be set first, here and for the
    // children below.
    wall->OccupySet(*this);
    CheckLandable();
    grid->SetActive(!landed);
    arrowRoot->SetActive(!landed && Movable && !DefenseData::LockedEdit());

    if (!landed) {
        oldTilePosition = TilePosition;
    } else if (!OnceLanded) {
        OnceLanded = true;
        InsertItem();
    } else if (TilePosition != oldTilePosition) {
        UpdatePosition();
    }
    // Comes after UpdatePosition, which has shifted the children's tiles by now; earlier, they
    // would be entered at their old cells.
    for (const Ref<Item>& child : ChildsList) {
        child->Landed = landed;
        wall->OccupySet(*child);
    }
}

void Item::InsertItem() {
    SetParent();
    Defense::instance->newlyCreatedItems.push_back(this);
    Defense::instance->InsertItem(userLandItemID, itemId, TilePosition, BuildPrice, BuildType, Rarity);
    if (InDesignLesson()) TellTutorialOfDrop();
}

void Item::UpdatePosition() {
    // By tiles rather than by their world positions, which the pop of a selected platform distorts.
    for (const Ref<Item>& child : ChildsList) {
        // Children keep their offset: when the platform goes from (10, 5) to (13, 7), a child at
        // (11, 6) goes to (14, 8).
        child->TilePosition += TilePosition - oldTilePosition;
        Defense::instance->UpdateItemPosition(child->userLandItemID, child->TilePosition);
    }
    SetParent();
    Defense::instance->UpdateItemPosition(userLandItemID, TilePosition);
    Log::Info("{} Position Changed", itemName);
}

void Item::SetParent() {
    if (Type == ItemType::OnPlatform) PutItOnPlatform();
    if (Type == ItemType::UnderPlatform) PutItUnderPlatform();
}

void Item::PutItOnPlatform() { AttachTo(wall->GetItem(CenterColumn(), RowBelow())); }

void Item::PutItUnderPlatform() { AttachTo(wall->GetItem(CenterColumn(), RowAbove())); }

void Item::AttachTo(Ref<Item> platform) {
    // Leaves the old platform first, so that an item is never in two lists, nor twice in one.
    ClearParent();
    if (!IsPlatform(platform)) return;
    Owner().SetParent(platform->Owner(), false);
    // The offset runs from centre to centre: a 1x1 trap at (12, 6) on a 5x1 platform at (10, 5)
    // sits at (0, 1) times the unit size.
    Owner().SetLocalPosition(
        {(TilePosition + TileSize / 2.f - platform->TilePosition - platform->TileSize / 2.f) * wall->UnitSize, 0});
    platform->ChildsList.push_back(this);
}

// Changes the platform's ChildsList, so it must not be called while looping over that list.
void Item::ClearParent() {
    const Ref<Item> platform = Owner().Parent()->Get<Item>();
    if (!platform) return;
    platform->RemoveChild(*this);
    Owner().SetParent(wall->itemsRoot, false);
    // The local position was relative to the platform, so it is set again from the tile.
    wall->Move(Owner(), TilePosition, TileSize);
}

void Item::RemoveChild(const Item& child) {
    std::erase_if(ChildsList, [&](const Ref<Item>& item) { return item == &child; });
}

}  // namespace zorvers
