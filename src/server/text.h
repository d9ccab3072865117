#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zorvers::server {

/// Whether the text is well-formed UTF-8 of 1 to `maxCharacters` characters, none of them a control character or
/// beyond the basic plane, where the emoji that the game's fonts lack are.
bool IsPlainText(std::string_view text, std::size_t maxCharacters);
/// ASCII letters only are changed.
std::string LowerCase(std::string text);
/// The whole text as a decimal integer.
std::optional<int> ParseInt(std::string_view text);

}  // namespace zorvers::server
