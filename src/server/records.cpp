/*
 * Turns the server's data into the records and JSON texts that replies carry, and keeps count of
 * the attacks on each land. The tallies are read through one helper, for which a missing row means
 * zeros, so a land needs no row before its first attack. The other conversions work on their
 * arguments alone, except for reading a land's stored run.
 */
#include "server/records.h"

namespace zorvers::server {
namespace {

// Seen from the land: fallen counts the attacks that beat it, held those that it withstood.
struct Tally {
    int fallen = 0, held = 0;
};

Tally TallyOf(Call& call, int land) {
    const auto row = call.db.First("SELECT fallen, held FROM land_tallies WHERE land = ?", {land});
    return row ? Tally{row->Int(0), row->Int(1)} : Tally{};
}

}  // namespace

// Keeps the order of the items, because the client builds a land in the order of its records.
ParamArray ItemRecords(std::span<const PlacedItem> items) {
    ParamArray records;
    for (const PlacedItem& item : items) {
        records.push_back({{"id", item.id},
                           {"item_id", item.item},
                           {"pos_x", item.x},
                           {"pos_y", item.y},
                           {"elixir", item.elixir},
                           {"meta", ""}});
    }
    return records;
}

ParamArray CardRecords(const std::map<int, Card>& cards) {
    ParamArray records;
    for (const auto& [trap, card] : cards) {
        records.push_back({{"item_id", trap}, {"level", card.level}, {"cards", card.count}});
    }
    return records;
}

// The land must have a stored run: unlike TallyOf, this has no fallback, and value() throws
// without a row.
LandRun StoredRun(Call& call, int land) {
    const auto row = call.db.First("SELECT seconds, path, ghost FROM land_runs WHERE land = ?", {land}).value();
    return {row.Int(0), row.Text(1), row.Text(2)};
}

Params LandRecord(Call& call, int land, const char* status, const LandRun& run) {
    const Tally tally = TallyOf(call, land);
    return {{"id", land},         {"status", status}, {"time", run.seconds},    {"success", tally.fallen},
            {"fail", tally.held}, {"path", run.path}, {"ghost_data", run.ghost}};
}

// Stores whole totals rather than increments: with 3 fallen and 5 held, a fall writes 4 and 5. So
// no other write to the row may come between the read and the write.
void TallyAttack(Call& call, int land, bool fell) {
    Tally tally = TallyOf(call, land);
    ++(fell ? tally.fallen : tally.held);
    call.db.Run(
        "INSERT INTO land_tallies VALUES (?, ?, ?) "
        "ON CONFLICT (land) DO UPDATE SET fallen = excluded.fallen, held = excluded.held",
        {land, tally.fallen, tally.held});
}

// A defense is won when the land holds, so 4 fallen and 5 held give an sd of 5 and an fd of 4,
// whereas LandRecord tells the fallen as success.
std::string StatsText(Call& call, int land, int attacksWon, int attacksLost) {
    const Tally tally = TallyOf(call, land);
    return ToJson({{"sa", attacksWon}, {"fa", attacksLost}, {"sd", tally.held}, {"fd", tally.fallen}});
}

std::string SingleResultText(const SingleResult& result, int barrelCount) {
    std::vector<int> taken;
    taken.reserve(barrelCount);
    // Gives 1 or 0 for each barrel by its index: barrels 0 and 2 taken out of 4 become [1, 0, 1,
    // 0].
    for (int barrel = 0; barrel < barrelCount; ++barrel) taken.push_back(result.barrels.contains(barrel));
    return ToJson({{"reached_bank", result.reachedBank}, {"percent", result.percent}, {"barrels", taken}});
}

Params CalendarRecord(const Calendar& calendar) {
    return {{"id", calendar.id},
            {"shop_id", calendar.shopItem},
            {"daily_gem", calendar.dailyGems},
            {"meta", ToJson({{"days", calendar.days}, {"init", calendar.firstGems}})},
            {"created", calendar.created}};
}

// Row 0 holds what level 1 takes to complete. With rows of 10, 20 and 30, level 3 begins at 10 +
// 20 = 30, and level 1 at 0.
int XpOfLevel(const Tables& tables, int level) {
    int xp = 0;
    for (int below = 0; below < level - 1; ++below) xp += tables.levels.at(below).xp;
    return xp;
}

}  // namespace zorvers::server
