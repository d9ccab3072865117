/*
 * Splits a written event into its names and its length: "C4+E4:3" gives two names and 3 steps.
 */
#include "sounds/notation.h"

#include <fmt/format.h>

#include <stdexcept>

#include "platform/base/strings.h"

namespace zorvers {

Stroke Stroke::Parse(std::string_view word) {
    const std::vector<std::string> parts = Split(word, ':');
    const float steps = parts.size() == 1 ? 1 : ParseFloat(parts[1]).value_or(0);
    // An unreadable length has become 0 here, and the negated test refuses NaN too.
    if (parts.size() > 2 || !(steps > 0)) throw std::runtime_error(fmt::format("\"{}\" has no proper length", word));
    return {parts[0] == "-" ? std::vector<std::string>{} : Split(parts[0], '+'), steps};
}

}  // namespace zorvers
