/*
 * Turns each row of the balance tables into a typed record, reading the columns by name. Enum
 * words are looked up in two ways: RequireMember takes no substitute, while EnumNamed is given the
 * member to use for a name it does not know. Most readers fill their record by position, so the
 * order of the reads must match the order of the fields in the header. A few columns are read only
 * for some kinds of row, and the fields behind them otherwise keep their defaults.
 */
#include "core/data/table_records.h"

#include "core/data/record_reading.h"
#include "platform/base/strings.h"
#include "rules/formulas.h"

namespace zorvers {
namespace {

// The four rarities share one opacity, 200 of 255 or about 0.78. Other values, including none,
// give the clear color that a cardRarityClass also starts with.
Color RarityColor(ItemRarity rarity) {
    constexpr float kAlpha = 200 / 255.f;
    switch (rarity) {
        case ItemRarity::rarity1: return Rgb(0x7dc87d, kAlpha);
        case ItemRarity::rarity2: return Rgb(0x2684ff, kAlpha);
        case ItemRarity::rarity3: return Rgb(0xff8000, kAlpha);
        case ItemRarity::rarity4: return Rgb(0xa500ff, kAlpha);
        default: return kClear;
    }
}

// Decides how cupRoadItemClass::Read treats the detail column: as a number for these types, as
// text for the others.
bool HasAmount(RoadMapItemType type) {
    using enum RoadMapItemType;
    return type == Gem || type == Gold || type == Item || type == league || type == Training;
}

// The cast has to be explicit, because brace initialization refuses to narrow a double to a float
// field.
float Narrowed(const link::Params& row, std::string_view key) { return static_cast<float>(row.Double(key)); }

}  // namespace

playerLevelsClass playerLevelsClass::Read(const link::Params& row) {
    // Filled by position. All twelve fields are ints, so two swapped reads would still compile and
    // mix up the values.
    return {row.Int("level"),
            row.Int("xp"),
            row.Int("health_capacity"),
            row.Int("health_exchange_percent"),
            row.Int("health_exchange_factor"),
            row.Int("elixir_capacity"),
            row.Int("elixir_production_rate"),
            row.Int("elixir_max_production"),
            row.Int("rarity1_count"),
            row.Int("rarity2_count"),
            row.Int("rarity3_count"),
            row.Int("rarity4_count")};
}

itemsClass itemsClass::Read(const link::Params& row) {
    // Designated initializers must keep the order of the declaration. Width, height and league_req
    // are stored in eight bits, so they hold 0 to 255.
    itemsClass item{.id = row.Int("id"),
                    .name = row.String("name"),
                    .type = RequireMember<ItemType>(row.String("type")),
                    .kind = RequireMember<ItemKind>(row.String("kind")),
                    .rarity_type = RequireMember<ItemRarity>(row.String("rarity_type")),
                    .width = static_cast<std::uint8_t>(row.Int("width")),
                    .height = static_cast<std::uint8_t>(row.Int("height")),
                    .build_price = row.Int("build_price"),
                    .build_type = RequireMember<PayType>(row.String("build_type")),
                    .league_req = static_cast<std::uint8_t>(row.Int("league_req")),
                    .level_count = row.Int("level_count")};
    // Anything but a trap ends here with empty damage and elixir_capacity, so GetItemCapacity,
    // which uses at(), throws for it.
    if (!item.IsTrap()) return item;

    // The meta column holds JSON of its own. A missing speed or range becomes 0.
    ReadEmbedded(row.String("meta"), [&](const nlohmann::json& meta) {
        item.speed = meta.value("speed", 0);
        item.range = meta.value("range", 0);
        item.attack_type = RequireMember<ItemAttackType>(meta.value("type", ""));
    });
    // A level_count of 0 still asks for one level, since the lists start with level 1.
    const int levels = std::max(item.level_count, 1);
    item.damage = rules::GrowthByLevel(row.Int("damage"), Narrowed(row, "damage_growth"), levels);
    // Index 0 is level 1, so GetItemCapacity(3) reads element 2.
    item.elixir_capacity = rules::GrowthByLevel(row.Int("elixir_capacity"), Narrowed(row, "elixir_growth"), levels);
    return item;
}

ItemUpgradesClass ItemUpgradesClass::Read(const link::Params& row) {
    return {row.String("type"), row.Int("level"), row.Int("upgrade_count"), row.Int("upgrade_cost"),
            row.Int("upgrade_xp")};
}

roomsClass roomsClass::Read(const link::Params& row) {
    // One column fills two fields: a name that matches no RoomKind is kept as text, with the kind
    // None.
    const std::string& name = row.String("name");
    return {row.Int("id"),          name,         EnumNamed(name, RoomKind::None), Narrowed(row, "x_pos"),
            Narrowed(row, "y_pos"), row.Int("xp")};
}

chestClass chestClass::Read(const link::Params& row) {
    // The league column lands in the field called level, which is third in the record.
    return {row.Int("id"),           EnumNamed(row.String("type"), ChestType::None),
            row.Int("league"),       row.Int("gold"),
            row.Int("card_count"),   row.Int("open_time"),
            row.Int("garantee1"),    row.Int("garantee2"),
            row.Int("garantee3"),    row.Int("garantee4"),
            row.Int("chance2count"), row.Int("chance3count"),
            row.Int("chance4count")};
}

bundleClass bundleClass::Read(const link::Params& row) {
    bundleClass bundle{.id = row.Int("id"),
                       .type = EnumNamed(row.String("type"), BundleType::None),
                       .league = row.Int("league"),
                       .sku = row.String("sku"),
                       .Gem = row.Int("Gem"),
                       .GemName = row.String("gem_name"),
                       .Gold = row.Int("Gold"),
                       .GoldName = row.String("gold_name"),
                       .price = row.Int("price"),
                       .multiply = row.Int("multiply"),
                       .discount = row.Int("discount"),
                       .boostDuration = row.Int("boost_duration")};
    // Only a league bundle reads the gift column. Other bundles keep the default card, rarity1,
    // while an unknown gift in a league bundle gives none.
    if (bundle.type == BundleType::league_bundle) bundle.card = EnumNamed(row.String("gift"), ItemRarity::none);
    return bundle;
}

cupRoadItemClass cupRoadItemClass::Read(const link::Params& row) {
    // Detail starts empty and amount at -1; just one of them is filled below.
    cupRoadItemClass reward{row.Int("id"), row.Int("cups"), EnumNamed(row.String("type"), RoadMapItemType::None)};
    const std::string& detail = row.String("detail");
    // For a Gold reward the detail "250" becomes the amount 250, and "abc" throws. For a type
    // without an amount, "abc" is kept as the detail.
    if (!HasAmount(reward.type))
        reward.detail = detail;
    else if (const auto amount = ParseInt(detail))
        reward.amount = *amount;
    else
        throw link::ParamError("the road reward '" + detail + "' is not a number");
    return reward;
}

roadMapClass roadMapClass::Read(const link::Params& row) {
    return {row.Int("player"), row.Int("shop"), row.Int("cinema"), row.Int("quests"), row.Int("globalChat")};
}

leagueClass leagueClass::Read(const link::Params& row) {
    // Only validation_health is fractional; the other columns are whole numbers.
    return {row.Int("cup_req"),     Narrowed(row, "validation_health"),
            row.Int("bait"),        row.Int("deadbody"),
            row.Int("bonus"),       row.Int("entrance"),
            row.Int("skip_map"),    row.Int("cup_win"),
            row.Int("cup_lose"),    row.Int("wheel_gold"),
            row.Int("wheel_gem"),   row.Int("wheel_boost"),
            row.Int("guide_price"), row.Int("added_time"),
            row.Int("time_damage")};
}

heroClass heroClass::Read(const link::Params& row) {
    const Hero hero = EnumNamed(row.String("name"), Hero::None);
    // Count is the number of heroes and not a hero, yet it is a member that a name could match, so
    // it is turned into None.
    return {hero == Hero::Count ? Hero::None : hero, row.Int("price")};
}

stickerClass stickerClass::Read(const link::Params& row) { return {row.Int("id"), row.Int("price")}; }

cardRarityClass cardRarityClass::Read(const link::Params& row) {
    // Read ahead of the rest because the color is derived from it; an unknown type is therefore
    // clear.
    const ItemRarity type = EnumNamed(row.String("type"), ItemRarity::none);
    return {type, row.Int("Gold"), row.Int("Gem"), row.Int("upgrade_gold"), RarityColor(type)};
}

}  // namespace zorvers
