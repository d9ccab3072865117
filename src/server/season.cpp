#include "server/season.h"

namespace zorvers::server {

Time SeasonEnd(const Call& call) {
    const Time length = call.tables.economy.seasonSeconds * kSecond;
    return (call.now / length + 1) * length;
}

void RollSeasonOver(Call& call) {
    if (call.db.First("SELECT 1 FROM seasons WHERE ends > ?", {call.now})) return;
    call.db.Run("INSERT INTO seasons VALUES (?)", {SeasonEnd(call)});
    const int mark = call.tables.seasonCups;
    for (const auto& row : call.db.Run("SELECT id FROM accounts WHERE cups > ?", {mark})) {
        int& cups = call.FindPlayer(row.Int(0))->cups;
        cups = mark + (cups - mark) * call.tables.economy.seasonKeptPercent / 100;
    }
    // The request that noticed the change may be about to sort by cups.
    call.StoreAccounts();
}

}  // namespace zorvers::server
