#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <map>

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

/// The best of the players and bots with cups from `lowest` to `highest`. Two queries, however long the board.
Params Board(Call& call, int lowest, int highest) {
    std::vector<BoardEntry> entries;
    // The rows are chosen from the index alone, and only theirs are parsed: many players share a count of cups, and
    // all of those would otherwise be parsed to be sorted by id.
    const char* rows = call.db.Either(
        "SELECT id, IFNULL(json_extract(state, '$.xp'), 0), cups, IFNULL(json_extract(state, '$.attacksWon'), 0), "
        "IFNULL(json_extract(state, '$.attacksLost'), 0), name FROM accounts WHERE id IN "
        "(SELECT id FROM accounts WHERE trained = 1 AND cups BETWEEN ? AND ? ORDER BY cups DESC, id LIMIT ?) "
        "ORDER BY cups DESC, id",
        "SELECT id, COALESCE((state::jsonb ->> 'xp')::bigint, 0), cups, "
        "COALESCE((state::jsonb ->> 'attacksWon')::bigint, 0), COALESCE((state::jsonb ->> 'attacksLost')::bigint, 0), "
        "name FROM accounts WHERE id IN "
        "(SELECT id FROM accounts WHERE trained = 1 AND cups BETWEEN ? AND ? ORDER BY cups DESC, id LIMIT ?) "
        "ORDER BY cups DESC, id");
    for (const auto& row : call.db.Run(rows, {lowest, highest, kBoardRows})) {
        entries.push_back({row.Int(0), row.Int(1), row.Int(2), row.Int(3), row.Int(4), row.Text(5)});
    }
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
