/*
 * Converts text between UTF-8 and code points, cuts it into pieces and parses numbers from it. The
 * decoder puts a replacement character where the bytes are bad and carries on, while the parsers
 * return nothing unless the whole text is a number.
 */
#include "platform/base/strings.h"

#include <charconv>
#include <cmath>
#include <utility>

namespace zorvers {
namespace {

constexpr char32_t kReplacement = 0xfffd;

template <class T>
std::optional<T> Parse(std::string_view text) {
    T value{};
    const char* first = text.data();
    const char* last = first + text.size();
    const auto [end, error] = std::from_chars(first, last, value);
    // from_chars stops at the first character it cannot use, so "12x" leaves end short of last and
    // is refused, as are " 7" and "+7".
    if (error != std::errc{} || end != last) return std::nullopt;
    return value;
}

}  // namespace

bool IsCombiningMark(char32_t code) {
    constexpr std::pair<char32_t, char32_t> kRanges[] = {{0x300, 0x36f}, {0x610, 0x61a}, {0x64b, 0x65f},
                                                         {0x670, 0x670}, {0x6d6, 0x6dc}, {0x6df, 0x6e4},
                                                         {0x6e7, 0x6e8}, {0x6ea, 0x6ed}};
    for (const auto& [first, last] : kRanges) {
        if (code >= first && code <= last) return true;
    }
    return false;
}

std::u32string DecodeUtf8(std::string_view text) {
    // The smallest code that needs 0, 1, 2 or 3 continuation bytes. C0 80 would give 0, which is
    // below 0x80, so it is refused as overlong.
    constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    std::u32string decoded;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i++]);
        if (lead < 0x80) {
            decoded += lead;
            continue;
        }
        const int extra = lead >= 0xf8 ? 0 : lead >= 0xf0 ? 3 : lead >= 0xe0 ? 2 : lead >= 0xc0 ? 1 : 0;
        // Keeps the lead's own payload bits: E2 has extra 2 and mask 0x0f, which leaves 2, and 82
        // AC then make it 0x20ac.
        char32_t code = lead & (0x3f >> extra);
        int read = 0;
        // A byte that breaks the sequence is not consumed, so C3 41 gives U+FFFD and then A.
        for (; read < extra && i < text.size() && (text[i] & 0xc0) == 0x80; ++read)
            code = code << 6 | (text[i++] & 0x3f);
        const bool surrogate = code >= 0xd800 && code <= 0xdfff;
        const bool sound = extra > 0 && read == extra && code >= kSmallest[extra] && code <= 0x10ffff && !surrogate;
        decoded += sound ? code : kReplacement;
    }
    return decoded;
}

std::string EncodeUtf8(std::u32string_view text) {
    constexpr unsigned kLead[] = {0, 0xc0, 0xe0, 0xf0};
    std::string encoded;
    for (const char32_t code : text) {
        const int extra = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
        // For 0xe9 extra is 1, so this adds C3 and the loop adds A9.
        encoded += static_cast<char>(kLead[extra] | code >> 6 * extra);
        for (int i = extra - 1; i >= 0; --i) encoded += static_cast<char>(0x80 | (code >> 6 * i & 0x3f));
    }
    return encoded;
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        // Without a further separator end is npos, and substr cuts the huge count down to what
        // remains. "a,,b" gives three pieces, and an empty text gives one empty piece.
        pieces.emplace_back(text.substr(start, end - start));
        if (end == std::string_view::npos) return pieces;
        start = end + 1;
    }
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlank = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kBlank);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlank) - first + 1);
}

std::optional<int> ParseInt(std::string_view text) { return Parse<int>(text); }

std::optional<float> ParseFloat(std::string_view text) {
    const auto value = Parse<float>(text);
    // from_chars also reads "inf" and "nan", which must not pass as numbers.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

}  // namespace zorvers
