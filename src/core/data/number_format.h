#pragma once

#include <string>

namespace zorvers {

/// The pattern "# ##0": one space before the last three digits, even when there are no more: " 12", "1234 567".
std::string SpacedNumber(int value);
/// The pattern "#,##0": "1,234,567".
std::string GroupedNumber(int value);

}  // namespace zorvers
