/*
 * Looks up rows of the loaded balance tables by key, by position counted from 1, or by threshold.
 */
#include "server/tables.h"

#include <fmt/format.h>

#include <algorithm>

namespace zorvers::server {

const ItemRow* Tables::FindItem(int id) const {
    const auto found = items.find(id);
    return found == items.end() ? nullptr : &found->second;
}

const LevelRow& Tables::LevelOf(int xp) const {
    // A row's xp is the cost of leaving that level, not a running total: with rows of 10 and 20,
    // 25 xp leaves 15 and stops at the second.
    for (const LevelRow& row : levels) {
        if (xp < row.xp) return row;
        xp -= row.xp;
    }
    return levels.back();
}

const LeagueRow& Tables::LeagueOf(int cups) const {
    // Rows must ascend in cups and the first must ask for 0, or the step back could leave the
    // vector.
    return *(std::ranges::upper_bound(leagues, std::max(cups, 0), {}, &LeagueRow::cups) - 1);
}

const UpgradeRow* Tables::FindUpgrade(int rarity, int level) const {
    // A rarity or level below 1 makes at() throw instead of giving null.
    const auto& rows = upgrades.at(rarity - 1);
    return level <= std::ssize(rows) ? &rows.at(level - 1) : nullptr;
}

const ChestRow& Tables::Chest(const std::string& type, int league) const { return chests.at({type, league}); }

const BundleRow& Tables::BundleOf(int league) const { return bundles.at(league - 1); }

std::vector<int> Tables::TrapsOf(int rarity, int league) const {
    std::vector<int> ids;
    // The map's order makes the ids ascend.
    for (const auto& [id, item] : items) {
        if (item.rarity == rarity && item.league <= league) ids.push_back(id);
    }
    return ids;
}

std::string RarityName(int rarity) { return fmt::format("rarity{}", rarity); }

const char* CurrencyName(Currency currency) { return currency == Currency::Gold ? "Gold" : "Gem"; }

}  // namespace zorvers::server
