/*
 * Checks and converts text byte by byte, independent of the locale, and reports bad input through
 * the result instead of throwing.
 */
#include "server/text.h"

#include <bit>
#include <charconv>

namespace zorvers::server {

bool IsPlainText(std::string_view text, std::size_t maxCharacters) {
    std::size_t characters = 0;
    for (std::size_t at = 0; at < text.size(); ++characters) {
        const auto lead = static_cast<unsigned char>(text[at++]);
        // The leading one bits give the sequence length: 0 for ASCII, 2 or 3 for longer forms. A 1
        // marks a stray continuation byte, and 4 lies beyond the basic plane.
        const int length = std::countl_one(lead);
        if (length == 1 || length > 3) return false;
        unsigned point = lead & (0x7Fu >> length);
        for (int more = length - 1; more > 0; --more) {
            if (at == text.size() || (text[at] & 0xC0) != 0x80) return false;
            point = point << 6 | (text[at++] & 0x3F);
        }
        // Refuses overlong forms and, with 0x20 and 0xA0, both ranges of control characters.
        const unsigned shortest = length == 0 ? 0x20 : length == 2 ? 0xA0 : 0x800;
        if (point < shortest || point == 0x7F || (point >= 0xD800 && point <= 0xDFFF)) return false;
    }
    return characters >= 1 && characters <= maxCharacters;
}

std::string LowerCase(std::string text) {
    for (char& letter : text) {
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
    return text;
}

std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "12a" parses as 12 but stops early, so the end is compared too.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace zorvers::server
