/*
 * Groups digits by spaces, taking the magnitude in 64 bits because the lowest int has no positive
 * counterpart.
 */
#include "core/data/number_format.h"

namespace zorvers {

std::string GroupedNumber(int value) {
    std::string digits = std::to_string(std::abs(std::int64_t{value}));
    // Works from the right, so places still to come do not shift: 1234567 is parted at 4, then at
    // 1.
    for (auto place = std::ssize(digits) - 3; place > 0; place -= 3) digits.insert(place, " ");
    return value < 0 ? "-" + digits : digits;
}

}  // namespace zorvers
