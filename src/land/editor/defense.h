#pragma once

#include <array>
#include <map>
#include <optional>
#include <vector>

#include "core/data/land_records.h"
#include "land/camera_rig.h"
#include "land/editor/save_list.h"

namespace zorvers {

class EnviromentManager;
class Item;
class MagnifierCamera;
class Wall;

/// A plane parallel to the land.
struct DragPlane {
    float z;

    Vec3 Meet(const Ray& ray) const { return ray.At((z - ray.origin.z) / ray.direction.z); }
};

/// The editor of the player's own land.
class Defense : public CameraRig {
public:
    static inline Ref<Defense> instance;
    /// It is lifted for as long as it is selected.
    static inline Ref<Item> selectedItem;
    /// A dialog or panel covers the land, so the editor takes no input.
    static inline bool isModalShow = false;
    /// Where touches meet the land.
    static constexpr DragPlane xyPlane{-0.5f};

    Ref<EnviromentManager> enviromentManager;
    Ref<Object> DeadBodiesRoot;
    Ref<Wall> wall;
    /// Where the opening glide ends.
    Ref<Object> CameraInitTransform;
    Ref<MagnifierCamera> Magnifier;
    /// Those whose ids are still temporary.
    std::vector<Ref<Item>> newlyCreatedItems;

    void Load(const std::vector<userLandItemsClass>& items, bool showUpgradeNotice);
    void ShowDeadBodies(bool shown);

    void ItemSelect(Ref<Item> item);
    void ItemLandUnselect();
    /// Deletes the selected item with all that it carries. One that is not on the server is refunded.
    void ItemDelete(bool saveToServer);
    /// Lets the finger that is down go on dragging the selected item.
    void InventoryBeginDrag();
    Vec3 GetInventoryBeginDragPosition() const;

    void InsertItem(int userLandItemID, int itemID, Vec2 tile, int buildPrice, PayType buildType, ItemRarity rarity);
    void UpdateItemPosition(int userLandItemID, Vec2 tile);
    static bool IsPathModified() { return instance && (instance->pathModified || instance->saving); }
    static int GetRarityItemCount(ItemRarity rarity) { return instance->rarityCount.at(static_cast<int>(rarity)); }
    void SavePath();
    /// `serverIds` gives the server's id for each temporary one; `save` is the number of the save that was answered.
    void PathSavedOnServer(const std::map<int, int>& serverIds, bool importantModifications, int save);
    /// Nothing of the save was kept. The castle brings back what the server holds, gold included.
    void PathRefusedByServer();
    /// Returns what the unsaved items cost.
    void DiscardPath();

    /// For the tutorial.
    void DefenseCamera(bool active, Vec3 position);
    void LerpCameraInTutorial();
    void DisableItemCollider();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    void AddDeadBody(const userLandItemsClass& record);
    void Glide();
    void BeginPress();
    void HoldPress();
    void DragSelectedItem();
    void EndPress();
    /// The picking box under the finger.
    Ref<Object> ObjectAtTap() const;
    /// The way from the selected item's move arrow under the finger to the item's centre; none when the finger is
    /// on none of them. The arrows have no collider of their own.
    std::optional<Vec3> SelectedArrowAtTap() const;
    static Ref<Item> ItemFromObject(Ref<Object> object);
    void Pick();
    void FadeGrid(float from, float to) const;
    void Erase(Item& item, bool saveToServer);

    void RemoveItem(int userLandItemID, ItemRarity rarity);
    void Count(ItemRarity rarity, int change);
    void Modified();
    void AnnounceSave(bool importantModifications, bool wasValid);

    void InLearningStatus();
    Routine MoveCameraTo(Vec3 target);

    SaveList actions;
    bool pathModified = false;
    /// A save is on its way. Its records are kept until it is answered, and a later save carries them again, so that
    /// a lost answer holds nothing back; the server knows the records that it has already carried out.
    bool saving = false;
    std::vector<std::vector<std::string>> unanswered;
    /// The number of the last save sent.
    int lastSave = 0;
    std::array<int, 4> rarityCount{};
    /// Gold and gems, by PayType.
    std::array<int, 2> resourceSpent{};

    Ref<Item> mouseClickedItem, lastSelectedItem;
    /// Kept while the selected item is dragged by an arrow, so that the item follows the arrow instead of jumping.
    Vec3 grabOffset{0};
    bool InFade = false;
    float FadeStartTime = 0;
    Vec3 cameraStartPos, cameraEndPos;
    bool temporarySelected = false;
    float clickAfterTime = 0;
};

}  // namespace zorvers
