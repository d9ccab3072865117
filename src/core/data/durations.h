#pragma once

#include <string>
#include <string_view>

namespace zorvers {

/// A count of a unit in the player's language, with the form of the unit's word that the count takes: "1 day",
/// "15 days". The unit is "second", "minute", "hour" or "day".
std::string Counted(std::string_view unit, int count);

/// How long ago something happened, in the largest whole unit: "25 seconds ago", "3 hours ago", "2 days ago".
std::string TimeAgo(int seconds);

}  // namespace zorvers
