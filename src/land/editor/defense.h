#pragma once

#include <vector>

#include "core/data/records.h"
#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace zorvers {

class Item;

/// A plane parallel to the land.
struct DragPlane {
    float z;

    Vec3 Meet(const Ray& ray) const { return ray.At((z - ray.origin.z) / ray.direction.z); }
};

/// The editor of the player's own land.
class Defense : public Component {
public:
    static inline Ref<Defense> instance;
    static inline Ref<Item> selectedItem;
    /// Where touches meet the land.
    static constexpr DragPlane xyPlane{-0.5f};
    /// A dialog or panel covers the land, so the editor takes no input.
    static inline bool isModalShow = false;

    /// Placed since the last save, in order.
    std::vector<Ref<Item>> newlyCreatedItems;

    void Load(const std::vector<userLandItemsClass>& items, bool showUpgradeNotice);
    void ItemLandUnselect();
    void ItemDelete(bool saveToServer);
    void InsertItem(int userLandItemID, int itemID, Vec2 tile, int buildPrice, PayType buildType, ItemRarity rarity);
    void UpdateItemPosition(int userLandItemID, Vec2 tile);
    void PathSavedOnServer(bool importantModifications);
    void DefenseCamera(bool active, Vec3 position);
    void DisableItemCollider();

    /// How far from the origin the camera may go.
    Ref<Object> DeadBodiesRoot;
    float panXLimitWhenZoomIsMax = 50, panYLimitWhenZoomIsMax = 10;

    static bool IsPathModified();
};

}  // namespace zorvers
