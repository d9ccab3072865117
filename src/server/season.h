#pragma once

#include "server/call.h"

namespace zorvers::server {

/// The end of the running season, which always lies ahead.
Time SeasonEnd(const Call& call);
/// Once a season has ended, takes part of the cups above the road's season mark from everyone who has them: from one
/// batch of accounts at each call, each in a transaction of its own outside any request. Returns whether there was
/// work to do.
bool RollSeasonOver(Call& call);

}  // namespace zorvers::server
