#pragma once

#include <string>
#include <vector>

#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace zorvers {

class Camera;
class Item;
class PathReward;

/// The tile grid of the land on screen, centred on the origin. A tile position is a footprint's lower left cell.
class Wall : public Component {
public:
    /// An item of the register. On a read-only land the item is gone, and the rest tells what it was.
    struct Entry {
        Ref<Item> item;
        int itemId = 0, itemLevel = 1;
        Vec2 tile;
        bool broken = false;
    };
    struct NamedItems {
        std::string name;
        std::vector<Entry> list;
    };

    static inline Ref<Wall> instance;
    /// Marks a reward point as removed.
    static inline const Vec2 minusInfinityVector{-2147483648.f};

    /// The parent of the placed items and the reward points.
    Ref<Object> itemsRoot;
    Ref<Camera> mainCamera;
    Vec2 UnitSize{1};
    Vec2 GridSize{1};
    /// In the order in which the names were first added.
    std::vector<NamedItems> Items;
    std::vector<Vec2> PathRewards;
    std::vector<int> CollectedPathRewardIdxs;

    /// The world position of a footprint's centre when it stands at tile (0, 0).
    Vec2 GetBorder(Vec2 size) const { return -(GridSize - size) / 2.f * UnitSize; }
    /// `on` and `under` are the heights of what a platform carries, which has to stay inside the grid too.
    Vec2 GetTilePos(Vec3 point, Vec2 size, float on = 0, float under = 0) const;
    Vec3 TilePosToWorldPos(Vec2 tile) const { return CenterOf(tile, Vec2{1}); }
    void Move(Ref<Object> object, Vec2 tile, Vec2 size) const;

    bool Contains(Vec2 tile, Vec2 size) const;
    /// False also for a footprint that leaves the grid.
    bool IsVacant(Vec2 tile, Vec2 size) const;
    Ref<Item> GetItem(int column, int row) const;
    bool CheckWallLandingAvailable(int column, int row) const { return IsVacant(Vec2(column, row), Vec2{1}); }
    /// Takes the item's cells when it is landed, and frees them when it is not.
    void OccupySet(Item& item);
    /// Frees the cells of the footprint that hold this item.
    void UnOccupySet(const Item& item);

    /// From a land record, or with the id -1 from the inventory. None for an unknown item, one outside the grid, and
    /// (except in the editor) one that cannot stand there.
    Ref<Item> ItemAdd(int userLandItemID, int elixir, int itemId, Vec2 tile);
    /// From a replay. None for an unknown item and one outside the grid.
    Ref<Item> ItemAdd(int itemId, int level, Vec2 tile, bool broken);
    /// Takes it out of the register and the collectable lists, but not out of its cells.
    void ItemRemove(const Item& item);
    int GetItemCount(const std::string& itemName) const;
    Ref<Item> GetItem(const std::string& itemName, int userLandItemID) const;
    /// Rebuilds every placed item of that name at its new level.
    void UpgradeItems(const std::string& itemName);
    /// Moves a new item to the free place nearest the middle of the view.
    bool MoveToVacantTilePos(Item& item);

    /// None if the barrel's template is missing.
    Ref<PathReward> AddRewardPath(Vec2 point);
    void CollectRewardPath(int index) { CollectedPathRewardIdxs.push_back(index); }

    /// These two give a compact JSON array.
    std::string GetLandJson() const;
    /// Lists a collected point one last time, and leaves it out from then on.
    std::string GetPathRewardsJson();

private:
    void OnCreate() override;
    Vec3 CenterOf(Vec2 tile, Vec2 size) const;
    std::vector<std::size_t> CellsOf(Vec2 tile, Vec2 size) const;
    bool Accepts(int itemId, Vec2 tile) const;
    Item& CreateItem();
    void Register(Item& item);
    const NamedItems* Named(const std::string& itemName) const;

    /// Row by row.
    std::vector<Ref<Item>> Cells;
};

}  // namespace zorvers
