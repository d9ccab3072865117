#pragma once

#include "server/call.h"

namespace zorvers::server {

/// The end of the running season, which always lies ahead.
Time SeasonEnd(const Call& call);
/// Once a season has ended, takes part of the cups above the road's season mark from everyone who has them.
void RollSeasonOver(Call& call);

}  // namespace zorvers::server
