#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/player_records.h"
#include "platform/base/math.h"

namespace zorvers {

/// The path of a validation run. Its numbers have two decimals and always a point, on every device.
struct validationPathClass {
    std::vector<std::string> xPos, yPos;

    validationPathClass() = default;
    explicit validationPathClass(const std::vector<Vec2>& points);

    /// Refuses a path whose texts do not pair up into points.
    static std::optional<validationPathClass> FromJson(std::string_view text);
    std::string ToJson() const;
    std::vector<Vec2> Points() const;
};

struct landsClass {
    int id = 0;
    /// The name of a LandStatus.
    std::string status;
    /// The seconds that the owner's validation run took.
    int time = 0;
    int successCount = 0, failCount = 0;
    /// The share code as it is shown.
    std::string code = "-";
    std::optional<validationPathClass> path;
    /// The owner's run, packed; empty when there is none.
    std::string validationData;
    int barrelElixir = -1;

    landsClass() = default;
    landsClass(int id, std::string status, int time, int attacks, int defeats, std::string_view pathJson,
               std::string validationData, int barrelElixir, int shareCode);
};

/// An item as placed on a land.
struct userLandItemsClass {
    /// In a replay: the item's level.
    int id = 0;
    std::uint8_t item_id = 0;
    int pos_x = 0, pos_y = 0;
    /// In a replay: 1 when the item is broken.
    int elixir = 0;
    std::string meta;

    userLandItemsClass() = default;
    userLandItemsClass(int id, int itemId, int x, int y, int elixir, std::string meta)
        : id(id),
          item_id(static_cast<std::uint8_t>(itemId)),
          pos_x(x),
          pos_y(y),
          elixir(elixir),
          meta(std::move(meta)) {}
    /// As a replay stores it.
    userLandItemsClass(int itemId, int level, int x, int y, int broken)
        : userLandItemsClass(level, itemId, x, y, broken, {}) {}
    /// As a level's list of traps names it.
    userLandItemsClass(int itemId, int elixir) : userLandItemsClass(0, itemId, 0, 0, elixir, {}) {}
};

struct deadbodyClass {
    int collectable = 0;
    std::string name;

    static std::optional<deadbodyClass> FromJson(std::string_view text);
};

/// The elixir of an attacked land, and how much of it the attack has earned.
struct userLandElixirClass {
    int Whole = 0, Bank = 0, Path = 0;
    /// What one barrel holds. Whoever builds the land sets it.
    int Barrel = 0;
    int Collected = 0;
    /// 1 for each point of the path whose barrel an earlier run collected; may be empty.
    std::vector<int> CollectedBarrels;
    int AttackPercent = 0, StartedPercent = 0, StartedElixir = 0;
    bool ReachedBank = false;
    int collectedBarrelsCount = 0;
    float eachBarrelPercent = 0;

    userLandElixirClass() = default;
    userLandElixirClass(int bank, int path, float barrelPercent, bool reachedBank, std::vector<int> collectedBarrels);

    void CollectBarrel();
    void StoreStarterPercentAndElixir();
    void StoreStarterPercent() { StartedPercent = AttackPercent; }
    void ResetCollected() { Collected = collectedBarrelsCount = 0; }
};

/// All that the viewer and the run need of somebody else's land.
struct attackData {
    otherUser User;
    landsClass Land;
    std::vector<userLandItemsClass> LandItems;
    /// The owner's cards, which give the traps their levels.
    std::vector<itemUnlockClass> UnlockedItems;
    userLandElixirClass Elixirs;
    ViewSource viewSource = ViewSource::None;

    attackData() = default;
    attackData(otherUser user, landsClass land, std::vector<userLandItemsClass> landItems,
               std::vector<itemUnlockClass> unlockedItems, ViewSource source, int bankElixir, int pathElixir,
               float barrelPercent, bool reachedBank, std::vector<int> collectedBarrels);

    bool ItemIsUnlocked(int itemId) const { return GetItemUnlockInfo(itemId) != nullptr; }
    const itemUnlockClass* GetItemUnlockInfo(int itemId) const;
};

}  // namespace zorvers
