#pragma once

#include <span>

#include "server/call.h"

/// Records that several replies carry, in the shape in which the client reads them.
namespace zorvers::server {

ParamArray ItemRecords(std::span<const PlacedItem> items);
ParamArray CardRecords(const std::map<int, Card>& cards);

LandRun StoredRun(Call& call, int land);
Params LandRecord(Call& call, int land, const char* status, const LandRun& run);
/// Counts an attack on a land as won or lost.
void TallyAttack(Call& call, int land, bool fell);
/// The JSON text of won and lost attacks and defenses.
std::string StatsText(Call& call, int land, int attacksWon, int attacksLost);

/// The JSON text of a player's result on a single-player level.
std::string SingleResultText(const SingleResult& result, int barrelCount);
Params CalendarRecord(const Calendar& calendar);

/// The experience at which a level begins.
int XpOfLevel(const Tables& tables, int level);

}  // namespace zorvers::server
