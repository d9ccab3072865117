#pragma once

#include <string>
#include <vector>

#include "core/data/enums.h"
#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace zorvers {

class Collider;
class ItemInfo;
class Renderer;
class Wall;

/// One thing placed on a land: a platform, a trap, a decoration or a prize. Wall::ItemAdd makes it.
class Item : public Component {
public:
    /// Temporary for an item placed since the last save, and -1 in a replay.
    int userLandItemID = 0;
    Vec2 TilePosition{0}, TileSize{1};
    /// The template of a trap's badge.
    std::string CanvasInfo = "Prefabs/UI/ItemInfo";
    int itemId = 0;
    std::string itemName;
    /// As when it was created: an upgrade in the editor leaves it alone.
    int itemLevel = 1;
    ItemKind Kind = ItemKind::None;
    ItemType Type = ItemType::None;
    ItemRarity Rarity = ItemRarity::none;
    /// The footprint's marker and the move arrows, shown while it is lifted.
    Ref<Object> grid, arrowRoot;
    Ref<Object> UpgradedParticleGo, UpgradedNoticeParticleGo;
    Ref<Wall> wall;
    bool Landed = true;
    /// It exists on the server or in the save list.
    bool OnceLanded = false;
    /// What the last placement check said.
    bool Landable = true;
    bool Movable = true;
    /// Has the picking box; the model itself is its child.
    Ref<Object> itemModelGO;
    int BuildPrice = 0;
    PayType BuildType = PayType::Gold;
    /// Where it was lifted.
    Vec2 oldTilePosition{-1};
    /// What stands on or hangs under this platform.
    std::vector<Ref<Item>> ChildsList;
    /// Those that are tinted while the trap is broken.
    std::vector<Ref<Renderer>> modelRendrers;
    /// A trap that is full of elixir does not work.
    bool broken = false;
    int itemElixir = 0;
    /// Its elixir was collected, or cannot be now.
    bool itemCollected = true;
    int itemElixirCapacity = 0;
    Ref<ItemInfo> itemInfo;

    /// False when it refused its position and destroyed itself.
    bool Init(int landItemId, int elixir, int id, Vec2 tile);
    void Init(int id, int level, Vec2 tile, bool isBroken);
    void SetItemVisual(int level);
    void InitTrap(int level);
    /// Finishes an item of the owner's land.
    void Load(bool showUpgradeNotice);
    /// Keeps the model and destroys the item, whose cells read as empty from then on.
    void DisableEditMode();
    void UpgradeItem();
    /// The burst of an upgrade or a repair.
    void PlayCollectEffect() const;
    bool IsBroken() const { return broken; }
    void RefundBuildMoney() const;

    /// Drags it to the tile under a world point.
    void Move(Vec3 point);
    /// Puts the design lesson's trap on the place that the lesson marks, where a drag onto it would snap.
    void MoveToTheLessonsPlace();
    /// Where it is; a platform under (or over) its centre column is enough.
    void CheckLandable();
    /// In a drag, which wants platforms along its whole width.
    void CheckLandable(Vec2 tile, Vec2 size);
    bool CheckVerticalLandable() const;
    bool CheckVerticalParent(const Item& platform) const;
    void CheckMovability();
    /// Puts it down or lifts it, with all that it carries.
    void Land(bool landed);
    void InsertItem();
    void UpdatePosition();
    void SetParent();
    void ClearParent();
    void RemoveChild(const Item& child);

    /// False when it has no elixir to give now.
    bool ElixirCollect();
    void ShowCollectUI(bool collectAll);
    void ItemCollected();
    void RepairTrap();

    void InLearningStatus();
    void CreatePointer();

private:
    void OnEnable() override;
    void OnDisable() override;
    void ReadTableRow(int id, Vec2 tile);
    /// The marker's cells, the arrows and the effects, which only the editor shows.
    void BuildHandles();
    void CreateBadge();
    void SetLandable(bool value);
    void PutItOnPlatform();
    void PutItUnderPlatform();
    void AttachTo(Ref<Item> platform);
    /// What lies in a column of the row that has to carry it.
    Ref<Item> SupportAt(int column) const;
    int FirstColumn() const { return static_cast<int>(TilePosition.x); }
    int LastColumn() const { return static_cast<int>(TilePosition.x + TileSize.x) - 1; }
    int CenterColumn() const { return FloorToInt(TilePosition.x + TileSize.x / 2); }
    int RowBelow() const { return static_cast<int>(TilePosition.y) - 1; }
    int RowAbove() const { return static_cast<int>(TilePosition.y + TileSize.y); }
    bool NeedsPlatform() const { return Type == ItemType::OnPlatform || Type == ItemType::UnderPlatform; }
    void TellTutorialOfDrop();

    Ref<Collider> childCollider;
};

}  // namespace zorvers
