/*
 * Keeps two records of the items on a land: Cells tells which item stands on a tile, and Items
 * lists them by name for counting, lookup and export. ItemAdd fills only the register; a tile is
 * taken by OccupySet and freed by UnOccupySet, and both go by the item's current TilePosition.
 * Positions pass between world and grid through GetTilePos and CenterOf, which share GetBorder.
 * Reward points are a separate list whose indices must stay stable.
 */
#include "land/wall.h"

#include <fmt/format.h>

#include <optional>

#include "core/data/database.h"
#include "core/services/audio_manager.h"
#include "land/defense_data.h"
#include "land/editor/defense.h"
#include "land/item.h"
#include "platform/render/camera.h"
#include "platform/scene/templates.h"
#include "run/path_reward.h"

namespace zorvers {

namespace {

// Copies the item's values, so the entry can still describe it once the item is gone.
Wall::Entry EntryOf(Item& item) { return {item, item.itemId, item.itemLevel, item.TilePosition, item.broken}; }

// `more` goes in just before the closing brace and so has to bring its own comma: (3, 4) with
// `,"b":1` gives {"x":3,"y":4,"b":1}.
std::string PointJson(Vec2 point, std::string_view more = {}) {
    return fmt::format(R"({{"x":{:.7g},"y":{:.7g}{}}})", point.x, point.y, more);
}

}  // namespace

void Wall::OnCreate() {
    instance = this;
    // Sized once, so GridSize has to be set before this runs and must not grow afterwards: CellsOf
    // computes its indices from the current GridSize.
    Cells.resize(static_cast<std::size_t>(GridSize.x * GridSize.y));
}

Vec2 Wall::GetTilePos(Vec3 point, Vec2 size, float on, float under) const {
    const Vec2 border = GetBorder(size);
    const Vec2 offset = glm::clamp(Vec2{point}, border, -border) - border;
    Vec2 tile{glm::ivec2{offset} / glm::ivec2{UnitSize}};
    tile.x = std::min(tile.x, GridSize.x - size.x);
    tile.y = std::max(tile.y, under);
    // Comes after the lower limit, so the upper one wins if the two conflict.
    if (on > 0) tile.y = std::min(tile.y, GridSize.y - size.y - on);
    return tile;
}

// The way back from GetTilePos: tile 22 of the same grid gives -19 + 22 = 3. Adding a half before
// cutting off rounds a tile of 2.6 to 3. Only the upper side is limited here, so a negative tile
// is not brought back onto the grid.
Vec3 Wall::CenterOf(Vec2 tile, Vec2 size) const {
    return {GetBorder(size) + UnitSize * glm::trunc(glm::min(tile, GridSize - size) + 0.5f), 0};
}

// Changes only where the object is drawn; TilePosition and the cells are left to the caller.
void Wall::Move(Ref<Object> object, Vec2 tile, Vec2 size) const {
    if (object) object->SetPosition(CenterOf(tile, size));
}

bool Wall::Contains(Vec2 tile, Vec2 size) const {
    return tile.x >= 0 && tile.y >= 0 && tile.x + size.x <= GridSize.x && tile.y + size.y <= GridSize.y;
}

// Gives indices into Cells, row by row: on a grid 40 wide, tile (3, 2) with size 2 by 1 gives 83
// and 84. A footprint that is partly outside gives none at all, so callers never index past the
// end.
std::vector<std::size_t> Wall::CellsOf(Vec2 tile, Vec2 size) const {
    std::vector<std::size_t> cells;
    if (!Contains(tile, size)) return cells;
    const glm::ivec2 first{tile}, end{tile + size};
    for (int row = first.y; row < end.y; ++row) {
        for (int column = first.x; column < end.x; ++column)
            cells.push_back(row * static_cast<int>(GridSize.x) + column);
    }
    return cells;
}

bool Wall::IsVacant(Vec2 tile, Vec2 size) const {
    // Contains has to be asked as well, because the empty list for a footprint outside would count
    // as vacant.
    return Contains(tile, size) &&
           std::ranges::none_of(CellsOf(tile, size), [&](std::size_t cell) { return static_cast<bool>(Cells[cell]); });
}

Ref<Item> Wall::GetItem(int column, int row) const {
    const auto cells = CellsOf(Vec2(column, row), Vec2{1});
    return cells.empty() ? nullptr : Cells[cells[0]].Get();
}

// Overwrites whatever the cells held, so vacancy has to be checked beforehand. Before a placed
// item gets a new TilePosition its cells must be freed, or the old ones keep pointing to it.
void Wall::OccupySet(Item& item) {
    if (!item.Landed) return UnOccupySet(item);
    for (const std::size_t cell : CellsOf(item.TilePosition, item.TileSize)) Cells[cell] = item;
}

void Wall::UnOccupySet(const Item& item) {
    // A new item is lifted wherever it was made, which may be on top of others.
    for (const std::size_t cell : CellsOf(item.TilePosition, item.TileSize)) {
        if (Cells[cell] == &item) Cells[cell] = nullptr;
    }
}

// Asked before an object is instantiated, so a refused item leaves nothing behind in the scene.
bool Wall::Accepts(int itemId, Vec2 tile) const {
    const itemsClass* row = Database::FindItem(itemId);
    return row && row->kind != ItemKind::DeadBody && Contains(tile, Vec2(row->width, row->height));
}

Item& Wall::CreateItem() {
    Item& item = *Instantiate("Prefabs/Item/ItemBase", itemsRoot)->Get<Item>();
    item.wall = this;
    return item;
}

Ref<Item> Wall::ItemAdd(int userLandItemID, int elixir, int itemId, Vec2 tile) {
    if (Defense::selectedItem) Defense::instance->ItemLandUnselect();
    if (!Accepts(itemId, tile)) return {};
    Item& item = CreateItem();
    // An inventory item has no record id yet, so its instance id serves as one and GetItem can
    // tell it from others of its name.
    if (!item.Init(userLandItemID == -1 ? item.Owner().InstanceId() : userLandItemID, elixir, itemId, tile)) return {};
    Register(item);
    return item;
}

Ref<Item> Wall::ItemAdd(int itemId, int level, Vec2 tile, bool broken) {
    if (!Accepts(itemId, tile)) return {};
    Item& item = CreateItem();
    item.Init(itemId, level, tile, broken);
    Register(item);
    return item;
}

void Wall::Register(Item& item) {
    auto named = std::ranges::find(Items, item.itemName, &NamedItems::name);
    // Inserting may move the groups in memory, so the iterator is taken anew. Pointers from Named
    // do not outlast this either.
    if (named == Items.end()) named = Items.insert(named, {item.itemName, {}});
    named->list.push_back(EntryOf(item));
}

const Wall::NamedItems* Wall::Named(const std::string& itemName) const {
    const auto named = std::ranges::find(Items, itemName, &NamedItems::name);
    return named == Items.end() ? nullptr : &*named;
}

void Wall::ItemRemove(const Item& item) {
    DefenseData::DropCollectable(item);
    // A group that becomes empty stays, which keeps the order of names; GetLandJson skips it.
    for (NamedItems& named : Items) std::erase_if(named.list, [&](const Entry& entry) { return entry.item == &item; });
}

int Wall::GetItemCount(const std::string& itemName) const {
    const NamedItems* named = Named(itemName);
    return named ? static_cast<int>(named->list.size()) : 0;
}

Ref<Item> Wall::GetItem(const std::string& itemName, int userLandItemID) const {
    if (const NamedItems* named = Named(itemName)) {
        for (const Entry& entry : named->list) {
            if (entry.item && entry.item->userLandItemID == userLandItemID) return entry.item;
        }
    }
    return {};
}

void Wall::UpgradeItems(const std::string& itemName) {
    const NamedItems* named = Named(itemName);
    if (!named) return;
    for (const Entry& entry : named->list) {
        if (entry.item) entry.item->UpgradeItem();
    }
    AudioManager::PlaySoundSingle("Collect");
}

bool Wall::MoveToVacantTilePos(Item& item) {
    const Object& eye = mainCamera->Owner();
    const Vec2 aim = GetTilePos(Defense::xyPlane.Meet({eye.Position(), eye.Forward()}), item.TileSize);
    std::optional<Vec2> nearest;
    for (Vec2 tile{0}; tile.y < GridSize.y; ++tile.y) {
        for (tile.x = 0; tile.x < GridSize.x; ++tile.x) {
            // Distance is compared first, so the cells are searched only for a tile that would
            // improve the result. Of equally near tiles the first found wins: the lowest row, then
            // the leftmost column.
            const bool nearer = !nearest || glm::distance(tile, aim) < glm::distance(*nearest, aim);
            if (nearer && IsVacant(tile, item.TileSize)) nearest = tile;
        }
    }
    if (!nearest) return false;
    // The cells are not taken here; that is left to OccupySet.
    item.TilePosition = *nearest;
    Move(item.Owner(), *nearest, item.TileSize);
    return true;
}

Ref<PathReward> Wall::AddRewardPath(Vec2 point) {
    // Stored even if the barrel cannot be made, because CollectedPathRewardIdxs refers to points
    // by their index in this list.
    PathRewards.push_back(point);
    const Ref<Object> barrel = Instantiate("Prefabs/UI/PathReward", {point, 0}, {}, itemsRoot);
    return barrel ? barrel->Get<PathReward>() : nullptr;
}

std::string Wall::GetLandJson() const {
    // Prefers the live item, which may have moved or broken since it was registered.
    const auto current = [](const Entry& entry) { return entry.item ? EntryOf(*entry.item) : entry; };
    std::vector<std::string> groups;
    for (const NamedItems& named : Items) {
        if (named.list.empty()) continue;
        std::vector<std::string> places;
        for (const Entry& entry : named.list) {
            const Entry now = current(entry);
            places.push_back(PointJson(now.tile, now.broken ? R"(,"b":1)" : ""));
        }
        const Entry& first = named.list.front();
        const std::string level = first.itemLevel > 1 ? fmt::format(R"("l":{},)", first.itemLevel) : "";
        groups.push_back(fmt::format(R"({{"i":{},{}"list":[{}]}})", first.itemId, level, fmt::join(places, ",")));
    }
    return fmt::format("[{}]", fmt::join(groups, ","));
}

std::string Wall::GetPathRewardsJson() {
    std::vector<std::string> points;
    for (int index = 0; index < std::ssize(PathRewards); ++index) {
        if (PathRewards[index] == minusInfinityVector) continue;
        points.push_back(PointJson(PathRewards[index]));
        // Marked and not erased, so later indices stay valid. With two points and index 0
        // collected, the first call lists both and the second only the other one, so each call
        // changes what the next one gives.
        if (std::ranges::count(CollectedPathRewardIdxs, index) > 0) PathRewards[index] = minusInfinityVector;
    }
    return fmt::format("[{}]", fmt::join(points, ","));
}

}  // namespace zorvers
