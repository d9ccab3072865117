#include "server/season.h"

namespace zorvers::server {
namespace {

/// Few enough that a batch takes a few milliseconds of the thread that every player shares: an update rewrites the
/// whole row, document and all.
constexpr int kAccountIdsPerBatch = 50;

}  // namespace

Time SeasonEnd(const Call& call) {
    const Time length = call.tables.economy.seasonSeconds * kSecond;
    return (call.now / length + 1) * length;
}

bool RollSeasonOver(Call& call) {
    // Servers that share the database take their turns, so that a batch is cut once; one that finds the lock taken
    // leaves the work to the one that holds it.
    if (!call.db.TryLock("season")) return false;
    if (!call.db.First("SELECT 1 FROM seasons WHERE ends > ? LIMIT 1", {call.now})) {
        // A new database has had no season yet, so none has ended. The row, not this process, remembers how far the
        // roll has come, so a restart takes it up where it stopped.
        if (const std::int64_t ended = call.db.First("SELECT coalesce(max(ends), 0) FROM seasons")->Long(0)) {
            call.db.Run(
                "INSERT INTO season_rolls VALUES (?, (SELECT coalesce(min(id), 0) FROM accounts)) "
                "ON CONFLICT DO NOTHING",
                {ended});
        }
        call.db.Run("INSERT INTO seasons VALUES (?)", {SeasonEnd(call)});
    }
    const auto roll = call.db.First("SELECT ends, next_account FROM season_rolls ORDER BY ends LIMIT 1");
    if (!roll) return false;
    const int first = roll->Int(1), last = first + kAccountIdsPerBatch;
    const int mark = call.tables.seasonCups;
    // Only the column, which a document's cups give way to when the account is read again.
    // Where other servers keep copies of the accounts, the new version tells them that theirs are stale.
    call.db.Run(
        call.db.Either("UPDATE accounts SET cups = ? + (cups - ?) * ? / 100 WHERE id >= ? AND id < ? AND cups > ?",
                       "UPDATE accounts SET cups = ? + (cups - ?) * ? / 100, version = version + 1 "
                       "WHERE id >= ? AND id < ? AND cups > ?"),
        {mark, mark, call.tables.economy.seasonKeptPercent, first, last, mark});
    std::erase_if(call.world.committed, [&](const auto& entry) {
        return entry.first >= first && entry.first < last && entry.second.cups > mark;
    });
    // One row tells whether there are more; without the limit every account after the batch would be read.
    if (call.db.First("SELECT 1 FROM accounts WHERE id >= ? LIMIT 1", {last})) {
        call.db.Run("UPDATE season_rolls SET next_account = ? WHERE ends = ?", {last, roll->Long(0)});
    } else {
        call.db.Run("DELETE FROM season_rolls WHERE ends = ?", {roll->Long(0)});
    }
    return true;
}

}  // namespace zorvers::server
