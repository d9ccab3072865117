#pragma once

#include "server/call.h"

namespace zorvers::server {

/// Ends the caller's earlier visit and begins one to a land of any kind. Returns the land as the client reads it.
Params BeginVisit(Call& call, VisitKind kind, int land);
/// Releases the visited land, if there is one. An attack that was still open counts as lost and earns nothing.
void EndVisit(Call& call);
enum class LandUse { Free, Viewed, Attacked };
/// How another connection, here or at another server, locks a player's land. `asHeard` takes another server's lock
/// as this one last heard of it, without asking the database, for a check that the claim of the land confirms; it
/// then tells a land held there as viewed.
LandUse FindVisitor(Call& call, int land, bool asHeard = false);

/// Leaves a body, a replay and a notice with the defender. Returns the cups that giving up now would move.
int RecordDeath(Call& call, int x, int y, const std::string& recording);
/// Books the open attack and returns the reply to "FinishAttack".
Params FinishAttack(Call& call, bool reachedBank, const std::string& recording);

float BarrelPercent(const Tables& tables, int barrelCount);

}  // namespace zorvers::server
