#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/enums.h"
#include "platform/base/math.h"
#include "platform/scene/ref.h"

// The rows of the balance tables. Each `Read` takes a row as the server sends it and throws link::ParamError when the
// row is malformed.
namespace zorvers {

class Text;
namespace link {
class Params;
}

struct playerLevelsClass {
    int level = 0;
    /// What is earned within this level before the next begins.
    int xp = 0;
    int health_capacity = 0, health_exchange_percent = 0, health_exchange_factor = 0;
    int elixir_capacity = 0, elixir_production_rate = 0, elixir_max_production = 0;
    int rarity1_count = 0, rarity2_count = 0, rarity3_count = 0, rarity4_count = 0;

    static playerLevelsClass Read(const link::Params& row);
};

/// Anything that can be placed on a land.
struct itemsClass {
    int id = 0;
    /// Also the name of its icon, model and text.
    std::string name;
    ItemType type{};
    ItemKind kind{};
    ItemRarity rarity_type = ItemRarity::none;
    std::uint8_t width = 0, height = 0;
    int build_price = 0;
    PayType build_type{};
    std::uint8_t league_req = 0;
    int level_count = 0;
    /// By card level, starting with level 1. Empty unless it is a trap.
    std::vector<int> damage, elixir_capacity;
    int speed = 0, range = 0;
    ItemAttackType attack_type = ItemAttackType::Blade;

    static itemsClass Read(const link::Params& row);

    bool IsTrap() const { return kind == ItemKind::Lethal || kind == ItemKind::Enemy; }
    int GetItemCapacity(int level) const { return elixir_capacity.at(level - 1); }
    /// Turns a price red when the player cannot pay it.
    void PriceInfoCheck(Ref<Text> price) const;
};

struct ItemUpgradesClass {
    /// The name of a rarity.
    std::string type;
    /// The level that this step leads to.
    int level = 0;
    int upgrade_count = 0, upgrade_cost = 0, upgrade_xp = 0;

    static ItemUpgradesClass Read(const link::Params& row);
};

struct roomsClass {
    int id = 0;
    std::string name;
    RoomKind kind = RoomKind::None;
    float pos_x = 0, pos_y = 0;
    int xp = 0;

    static roomsClass Read(const link::Params& row);
};

struct chestClass {
    int id = 0;
    ChestType type = ChestType::None;
    /// The league.
    int level = 0;
    int gold = 0, card_count = 0, open_time = 0;
    int garantee1 = 0, garantee2 = 0, garantee3 = 0, garantee4 = 0;
    int chance2count = 0, chance3count = 0, chance4count = 0;

    static chestClass Read(const link::Params& row);
};

struct bundleClass {
    int id = 0;
    BundleType type = BundleType::None;
    int league = 0;
    std::string sku;
    int Gem = 0;
    std::string GemName;
    int Gold = 0;
    std::string GoldName;
    int price = 0, multiply = 0, discount = 0;
    ItemRarity card = ItemRarity::rarity1;
    /// In seconds.
    int boostDuration = 0;

    static bundleClass Read(const link::Params& row);
};

struct cupRoadItemClass {
    int id = 0;
    int cupsRequired = 0;
    RoadMapItemType type = RoadMapItemType::None;
    /// The name of a chest, hero or room.
    std::string detail;
    /// An amount, an item's id or a league; -1 for the rewards that have a `detail`.
    int amount = -1;

    static cupRoadItemClass Read(const link::Params& row);
};

/// The road indices from which features are open.
struct roadMapClass {
    int PlayerRoomIndex = 0, ShopRoomIndex = 0, CinemaRoomIndex = 0, QuestIndex = 0, GlobalChatIndex = 0;

    static roadMapClass Read(const link::Params& row);
};

struct leagueClass {
    int cup_required = 0;
    float validationHealthFactor = 0;
    int bait = 0, deadbody = 0, bonusGold = 0, entrance = 0, skip_map = 0, winCup = 0;
    /// Negative.
    int loseCup = 0;
    int wheel_gold = 0, wheel_gem = 0, wheel_boost = 0, guideGem = 0, addedTime = 0, timeDamage = 0;

    static leagueClass Read(const link::Params& row);
};

struct heroClass {
    Hero hero = Hero::None;
    int price = 0;

    static heroClass Read(const link::Params& row);
};

struct stickerClass {
    int stickerID = 0, price = 0;

    static stickerClass Read(const link::Params& row);
};

struct cardRarityClass {
    ItemRarity type = ItemRarity::none;
    int goldPrice = 0, gemPrice = 0, upgradeGold = 0;
    Color color = kClear;

    static cardRarityClass Read(const link::Params& row);
};

}  // namespace zorvers
