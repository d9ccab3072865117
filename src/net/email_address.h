#pragma once

#include <string_view>

namespace zorvers {

/// Whether the whole text has the form of an e-mail address. It takes one pass, whatever was typed.
bool IsEmailAddress(std::string_view text);

}  // namespace zorvers
