#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <array>
#include <map>
#include <nlohmann/json.hpp>
#include <tuple>
#include <variant>

#include "rules/formulas.h"
#include "server/extensions/extensions.h"
#include "server/json.h"
#include "server/records.h"

namespace zorvers::server {
namespace {

constexpr int kBoardRows = 50;
constexpr std::size_t kDeathCauses = 3;

struct BoardEntry {
    int id = 0, xp = 0, cups = 0, attacksWon = 0, attacksLost = 0;
    std::string name;
};

/// Where no other server shares the database, the copy in memory of each account is what was last committed; the
/// fields of the others are read from their documents, in one more query.
void ReadUnknownEntries(Call& call, std::vector<BoardEntry>& entries) {
    std::vector<int> unknown;
    for (BoardEntry& entry : entries) {
        const auto known = call.world.committed.find(entry.id);
        if (known == call.world.committed.end()) {
            unknown.push_back(entry.id);
            continue;
        }
        entry.xp = known->second.xp;
        entry.attacksWon = known->second.attacksWon;
        entry.attacksLost = known->second.attacksLost;
    }
    if (unknown.empty()) return;
    std::map<int, std::array<int, 3>> read;
    for (const auto& row : call.db.Run(
             "SELECT id, IFNULL(json_extract(state, '$.xp'), 0), IFNULL(json_extract(state, '$.attacksWon'), 0), "
             "IFNULL(json_extract(state, '$.attacksLost'), 0) FROM accounts WHERE id IN (SELECT value FROM "
             "json_each(?))",
             {fmt::format("[{}]", fmt::join(unknown, ","))})) {
        read[row.Int(0)] = {row.Int(1), row.Int(2), row.Int(3)};
    }
    for (BoardEntry& entry : entries) {
        if (const auto found = read.find(entry.id); found != read.end()) {
            std::tie(entry.xp, entry.attacksWon, entry.attacksLost) =
                std::tuple(found->second[0], found->second[1], found->second[2]);
        }
    }
}

/// The best of the players and bots with cups from `lowest` to `highest`. Two or three queries, however long the
/// board.
Params Board(Call& call, int lowest, int highest) {
    std::vector<BoardEntry> entries;
    // The rows are chosen from the index alone, and only theirs are read: many players share a count of cups, and
    // all of those would otherwise be read to be sorted by id. A document costs far more to parse than the query:
    // PostgreSQL would parse it once for each field taken from it, so it hands over the document itself, and with
    // SQLite the copies in memory serve where there are any.
    const char* rows = call.db.Either(
        "SELECT id, 0, cups, 0, 0, name FROM accounts WHERE id IN "
        "(SELECT id FROM accounts WHERE trained = 1 AND cups BETWEEN ? AND ? ORDER BY cups DESC, id LIMIT ?) "
        "ORDER BY cups DESC, id",
        "SELECT id, state, cups, version, 0, name FROM accounts WHERE id IN "
        "(SELECT id FROM accounts WHERE trained = 1 AND cups BETWEEN ? AND ? ORDER BY cups DESC, id LIMIT ?) "
        "ORDER BY cups DESC, id");
    for (const auto& row : call.db.Run(rows, {lowest, highest, kBoardRows})) {
        BoardEntry& entry = entries.emplace_back(BoardEntry{row.Int(0), 0, row.Int(2), 0, 0, row.Text(5)});
        if (!std::holds_alternative<std::string>(row.columns[1])) {
            entry.xp = row.Int(1);
            entry.attacksWon = row.Int(3);
            entry.attacksLost = row.Int(4);
            continue;
        }
        // The copy in memory stands for the row while no other server has written the row since it was committed;
        // parsing the document is slower than the query.
        const auto known = call.world.committed.find(entry.id);
        const auto kept = call.world.committedVersions.find(entry.id);
        if (known != call.world.committed.end() && kept != call.world.committedVersions.end() &&
            kept->second == row.Long(3)) {
            entry.xp = known->second.xp;
            entry.attacksWon = known->second.attacksWon;
            entry.attacksLost = known->second.attacksLost;
        } else {
            const auto document = nlohmann::json::parse(row.Text(1));
            entry.xp = document.value("xp", 0);
            entry.attacksWon = document.value("attacksWon", 0);
            entry.attacksLost = document.value("attacksLost", 0);
        }
    }
    if (!call.db.IsShared()) ReadUnknownEntries(call, entries);
    for (const auto& [id, bot] : call.world.lands.bots) {
        if (bot.cups >= lowest && bot.cups <= highest)
            entries.push_back({id, XpOfLevel(call.tables, bot.ownerLevel), bot.cups, 0, 0, bot.owner});
    }
    std::ranges::stable_sort(entries, std::greater(), &BoardEntry::cups);
    entries.resize(std::min<std::size_t>(entries.size(), kBoardRows));

    std::vector<int> ids;
    ids.reserve(entries.size());
    for (const BoardEntry& entry : entries) ids.push_back(entry.id);
    std::map<int, std::pair<int, int>> tallies;
    for (const auto& row :
         call.db.Run(call.db.Either(
                         "SELECT land, held, fallen FROM land_tallies WHERE land IN (SELECT value FROM json_each(?))",
                         "SELECT land, held, fallen FROM land_tallies WHERE land IN "
                         "(SELECT value::bigint FROM json_array_elements_text(?::json))"),
                     {fmt::format("[{}]", fmt::join(ids, ","))})) {
        tallies[row.Int(0)] = {row.Int(1), row.Int(2)};
    }
    ParamArray board;
    for (const BoardEntry& entry : entries) {
        const auto [held, fallen] = tallies[entry.id];
        const std::string stats =
            ToJson({{"sa", entry.attacksWon}, {"fa", entry.attacksLost}, {"sd", held}, {"fd", fallen}});
        board.push_back(
            {{"id", entry.id}, {"name", entry.name}, {"xp", entry.xp}, {"Cup", entry.cups}, {"stats", stats}});
    }
    return {{"board", board}};
}

Params CupsLeaderboard(Call& call) { return Board(call, 0, rules::kMaxCups); }

Params LeagueLeaderboard(Call& call) {
    const auto& leagues = call.tables.leagues;
    const int count = static_cast<int>(leagues.size());
    const int league = std::clamp(call.in.Int("league"), 1, count);
    return Board(call, leagues[league - 1].cups, league < count ? leagues[league].cups - 1 : rules::kMaxCups);
}

Params Profile(Call& call) {
    const auto& deaths = call.Me().deathsByTrap;
    std::vector<int> traps;
    traps.reserve(deaths.size());
    for (const auto& [trap, count] : deaths) traps.push_back(trap);
    std::ranges::stable_sort(traps, std::greater(), [&](int trap) { return deaths.at(trap); });
    traps.resize(std::min(traps.size(), kDeathCauses));
    return {{"death_causes", traps}};
}

}  // namespace

Extension StatisticsExtension() {
    return {"Statistics",
            Zone::Game,
            "CMD",
            {{"Profile", Profile}, {"CupsLeaderboard", CupsLeaderboard}, {"LeagueLeaderboard", LeagueLeaderboard}}};
}

}  // namespace zorvers::server
