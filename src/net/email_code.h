#pragma once

#include <optional>
#include <string_view>

namespace zorvers {

/// The code from an e-mail, as the player typed it.
struct EmailCode {
    explicit EmailCode(std::string_view typed);

    /// None when it cannot be sent.
    std::optional<int> number;
    /// The key of the text that says why.
    std::string_view complaint;
};

}  // namespace zorvers
