#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/date_time.h"
#include "core/data/enums.h"

namespace zorvers {

namespace link {
class Params;
}

struct shopItemClass {
    int id = 0;
    ShopItemType type = ShopItemType::None;
    /// The key of its title.
    std::string info;
    std::string sku;
    int amount = 0, price = 0;
    /// JSON; a calendar's is a calendarMetaClass.
    std::string meta;

    static shopItemClass Read(const link::Params& row);
};

struct calendarMetaClass {
    int init = 0, daily = 0, days = 0, discount = 0;

    static std::optional<calendarMetaClass> FromJson(std::string_view text);
};

struct shopOfferClass {
    int id = 0;
    DateTime end_time;
    int item_id = 0, count = 0, price = 0;
    PayType payType = PayType::None;
    bool collected = false;
    ShopOfferKind kind = ShopOfferKind::DailyFree;
    /// A rarity's name, or another text for the free offer.
    std::string type;

    /// Prices the offer from the rarity table.
    static shopOfferClass Read(const link::Params& row);
};

struct shopDiscountClass {
    int id = 0;
    DateTime end_time;
    /// The hero, item or chest.
    int related_id = 0;
    /// In percent.
    int discount = 0;
    int originalPrice = 0;
    std::string detail;
    ShopDiscountType type = ShopDiscountType::None;
    bool purchased = false;

    shopDiscountClass() = default;
    /// Only a chest takes its price and detail from here; the rest are priced from the tables.
    shopDiscountClass(int id, std::string_view typeName, std::int64_t endMillis, int discount, int relatedId,
                      int chestPrice, std::string chestDetail, std::int64_t purchased);
};

struct userBundleClass {
    int id = 0, bundle_id = 0;
    DateTime end_time;

    userBundleClass() = default;
    userBundleClass(int id, int bundleId, std::int64_t endMillis);
};

struct userCalendarMetaClass {
    /// 1 for each day whose gems were collected.
    std::vector<int> days;
    int init = 0;

    static std::optional<userCalendarMetaClass> FromJson(std::string_view text);
};

struct userCalendarClass {
    int id = 0, shop_id = 0, daily_gem = 0;
    std::optional<userCalendarMetaClass> meta;
    DateTime created;

    userCalendarClass() = default;
    userCalendarClass(int id, int shopId, int dailyGems, std::string_view metaJson, std::int64_t createdMillis);
};

}  // namespace zorvers
