#pragma once

#include <string>

namespace zorvers {

/// The one way the game writes a whole number: its digits in groups of three from the right, parted by a space, and
/// nothing before a number below a thousand: "12", "-1 000", "1 234 567".
std::string GroupedNumber(int value);

}  // namespace zorvers
