#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zorvers {

/// One written event: "E5", the chord "C4+E4" or the rest "-", optionally with a length in steps, as in "E5:3".
struct Stroke {
    /// Empty for a rest.
    std::vector<std::string> names;
    double steps = 1;

    static Stroke Parse(std::string_view word);
};

}  // namespace zorvers
