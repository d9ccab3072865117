/*
 * Builds the game's tables from the login reply, keeping the rows in the order in which the reply
 * lists them. ReadRows appends each row after its type has parsed it, and RequireUnique then looks
 * for repeated keys in the tables that have one. Everything gathers in a local GameTables, so a
 * ParamError on the way leaves the caller with no half-filled result.
 */
#include "core/data/database.h"
#include "platform/link/params.h"

namespace zorvers {
namespace {

constexpr int kClosingLeagueCups = 1000000;

template <class Row>
void ReadRows(std::vector<Row>& table, const link::Params& login, std::string_view key) {
    for (const link::Params& row : login.Array(key)) table.push_back(Row::Read(row));
}

template <class Row, class KeyOf>
void RequireUnique(const std::vector<Row>& table, KeyOf keyOf, std::string_view tableName) {
    // The key's type is decayed because a member pointer yields a reference, and the set has to
    // hold values.
    std::set<std::decay_t<std::invoke_result_t<KeyOf, const Row&>>> seen;
    for (const Row& row : table) {
        if (!seen.insert(std::invoke(keyOf, row)).second)
            throw link::ParamError(fmt::format("a row of '{}' occurs twice", tableName));
    }
}

}  // namespace

GameTables GameTables::Read(const link::Params& login) {
    GameTables tables;
    ReadRows(tables.playerLevels, login, "playerLevels");
    ReadRows(tables.items, login, "items");
    ReadRows(tables.rooms, login, "rooms");
    ReadRows(tables.upgrades, login, "itemUpgrades");
    ReadRows(tables.chests, login, "chests");
    ReadRows(tables.bundles, login, "bundles");
    ReadRows(tables.cupRoadItems, login, "cup_road");
    tables.RoadMapParameters = roadMapClass::Read(login.Object("roadmap_params"));
    ReadRows(tables.leagues, login, "leagues");
    // Appended after the reply's own leagues, so this row is always the last one.
    tables.leagues.push_back({.cup_required = kClosingLeagueCups});
    ReadRows(tables.heroes, login, "heroes");
    ReadRows(tables.stickers, login, "stickers");
    ReadRows(tables.rarities, login, "rarities");

    RequireUnique(tables.playerLevels, &playerLevelsClass::level, "playerLevels");
    RequireUnique(tables.items, &itemsClass::id, "items");
    RequireUnique(tables.rooms, &roomsClass::kind, "rooms");
    RequireUnique(tables.bundles, &bundleClass::id, "bundles");
    // Type and level form the key together: one type may have rows for levels 1 and 2, but a
    // second row for level 2 throws.
    RequireUnique(
        tables.upgrades,
        [](const ItemUpgradesClass& row) {
            return std::pair{row.type, row.level};
        },
        "itemUpgrades");
    return tables;
}

}  // namespace zorvers
