#include <algorithm>

#include "rules/formulas.h"
#include "server/extensions/extensions.h"
#include "server/records.h"

namespace zorvers::server {
namespace {

constexpr int kBoardRows = 50;
constexpr std::size_t kDeathCauses = 3;

Params BoardRow(int id, const std::string& name, int xp, int cups, const std::string& stats) {
    return {{"id", id}, {"name", name}, {"xp", xp}, {"Cup", cups}, {"stats", stats}};
}

/// The best of the players and bots with cups from `lowest` to `highest`.
Params Board(Call& call, int lowest, int highest) {
    ParamArray board;
    for (const auto& row :
         call.db.Run("SELECT state FROM accounts WHERE trained AND cups BETWEEN ? AND ? ORDER BY cups DESC, id LIMIT ?",
                     {lowest, highest, kBoardRows})) {
        const Account player = DeserialiseAccount(row.Text(0));
        board.push_back(BoardRow(player.id, player.name, player.xp, player.cups,
                                 StatsText(call, player.id, player.attacksWon, player.attacksLost)));
    }
    for (const auto& [id, bot] : call.world.lands.bots) {
        if (bot.cups < lowest || bot.cups > highest) continue;
        board.push_back(
            BoardRow(id, bot.owner, XpOfLevel(call.tables, bot.ownerLevel), bot.cups, StatsText(call, id, 0, 0)));
    }
    std::ranges::stable_sort(board, std::greater(), [](const Params& row) { return row.Int("Cup"); });
    board.resize(std::min<std::size_t>(board.size(), kBoardRows));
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
