#pragma once

#include "server/call.h"

namespace zorvers::server {

/// Brings the elixir mine and the chest room up to `now`.
void Produce(Account& account, const Tables& tables, Time now);
/// Brings the traps up to `now`. Done only when they are shown, so that a collection takes exactly what was shown.
void FillTraps(Account& account, const Tables& tables, Time now);

/// The records of the two producing rooms; the session remembers what they make the client show.
ParamArray ShowRooms(Call& call);
double ShownAmount(const ShownRoom& room, Time now);

}  // namespace zorvers::server
