#include "core/data/number_format.h"

namespace zorvers {
namespace {

std::string Digits(int value) { return std::to_string(std::abs(std::int64_t{value})); }
std::string Signed(int value, const std::string& digits) { return value < 0 ? "-" + digits : digits; }

}  // namespace

std::string SpacedNumber(int value) {
    std::string digits = Digits(value);
    // Below a thousand the space would stand before the number, and double the space before it in "10 / 2".
    if (digits.size() > 3) digits.insert(digits.size() - 3, " ");
    return Signed(value, digits);
}

std::string GroupedNumber(int value) {
    std::string digits = Digits(value);
    for (auto place = std::ssize(digits) - 3; place > 0; place -= 3) digits.insert(place, ",");
    return Signed(value, digits);
}

}  // namespace zorvers
