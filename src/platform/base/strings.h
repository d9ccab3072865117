#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvers {

/// Malformed bytes become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

/// A mark that is drawn on the letter before it rather than beside it: accents, and the short vowels and other signs
/// of Arabic script.
bool IsCombiningMark(char32_t code);

/// Empty pieces count.
std::vector<std::string> Split(std::string_view text, char separator);
std::string_view Trim(std::string_view text);

/// The whole text must be the number. The machine's locale plays no part.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

}  // namespace zorvers
