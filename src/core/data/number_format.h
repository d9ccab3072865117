#pragma once

#include <string>

namespace zorvers {

/// One space before the last three digits, and none before a number below a thousand: "12", "1234 567".
std::string SpacedNumber(int value);
/// The pattern "#,##0": "1,234,567".
std::string GroupedNumber(int value);

}  // namespace zorvers
