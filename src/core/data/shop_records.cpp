/*
 * Builds the shop's records from reply rows and embedded JSON, and works out the prices that a row
 * does not carry. Prices of daily cards, heroes and card discounts come from Database at the
 * moment of reading and are then stored. Names are treated in two ways: an unknown shop item type
 * refuses the row, while unknown pay and discount types become None.
 */
#include "core/data/shop_records.h"

#include "core/data/convertor.h"
#include "core/data/database.h"
#include "core/data/record_reading.h"

namespace zorvers {

shopItemClass shopItemClass::Read(const link::Params& row) {
    return {row.Int("id"),      RequireMember<ShopItemType>(row.String("type")),
            row.String("info"), row.String("sku"),
            row.Int("amount"),  row.Int("price"),
            row.String("meta")};
}

std::optional<calendarMetaClass> calendarMetaClass::FromJson(std::string_view text) {
    if (text.empty()) return std::nullopt;
    return ReadEmbedded(text, [](const nlohmann::json& json) {
        // Here `days` is a single number, unlike in userCalendarMetaClass, where it is a list.
        // Missing keys read as 0.
        return calendarMetaClass{json.value("init", 0), json.value("daily", 0), json.value("days", 0),
                                 json.value("discount", 0)};
    });
}

shopOfferClass shopOfferClass::Read(const link::Params& row) {
    shopOfferClass offer{.id = row.Int("id"),
                         .end_time = Convertor::LongToDateTime(row.Long("end_time")),
                         .item_id = row.Int("item_id"),
                         .count = row.Int("count"),
                         .payType = EnumNamed(row.String("buy_type"), PayType::None),
                         .collected = row.Long("collected") != 0,
                         .type = row.String("type")};
    // The offer's type may be the name of a rarity, and that marks it as a daily card. Its price
    // is then per card: 5 cards at 20 each cost 100. With any other type, kind and price keep
    // their defaults.
    if (const ItemRarity rarity = EnumNamed(offer.type, ItemRarity::none); rarity != ItemRarity::none) {
        offer.kind = ShopOfferKind::DailyCard;
        offer.price = offer.count * Database::GetRarityPrice(rarity, offer.payType);
    }
    return offer;
}

// The type decides where the original price comes from: the hero named by relatedId, the gem price
// of rarity4 for any card, or the chestPrice passed in. The chest's detail is kept for that type
// alone, and other types leave the price at its default.
shopDiscountClass::shopDiscountClass(int id, std::string_view typeName, std::int64_t endMillis, int discount,
                                     int relatedId, int chestPrice, std::string chestDetail, std::int64_t purchased)
    : id(id),
      end_time(Convertor::LongToDateTime(endMillis)),
      related_id(relatedId),
      discount(discount),
      type(EnumNamed(typeName, ShopDiscountType::None)),
      purchased(purchased != 0) {
    if (type == ShopDiscountType::Hero) {
        originalPrice = Database::GetHero(relatedId).price;
    } else if (type == ShopDiscountType::ItemUnlock) {
        originalPrice = Database::GetRarityPrice(ItemRarity::rarity4, PayType::Gem);
    } else if (type == ShopDiscountType::Chest) {
        originalPrice = chestPrice;
        detail = std::move(chestDetail);
    }
}

userBundleClass::userBundleClass(int id, int bundleId, std::int64_t endMillis)
    : id(id), bundle_id(bundleId), end_time(Convertor::LongToDateTime(endMillis)) {}

// A `days` that is not a list of numbers throws ParamError; a missing one reads as an empty list.
std::optional<userCalendarMetaClass> userCalendarMetaClass::FromJson(std::string_view text) {
    if (text.empty()) return std::nullopt;
    return ReadEmbedded(text, [](const nlohmann::json& json) {
        return userCalendarMetaClass{json.value("days", std::vector<int>{}), json.value("init", 0)};
    });
}

// A malformed metaJson throws from this constructor, and PrepareShop counts on that to refuse the
// reply before anything changes.
userCalendarClass::userCalendarClass(int id, int shopId, int dailyGems, std::string_view metaJson,
                                     std::int64_t createdMillis)
    : id(id),
      shop_id(shopId),
      daily_gem(dailyGems),
      meta(userCalendarMetaClass::FromJson(metaJson)),
      created(Convertor::LongToDateTime(createdMillis)) {}

}  // namespace zorvers
