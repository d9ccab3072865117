/*
 * Decides whether a text is an e-mail address by scanning its code points. IsEmailAddress splits
 * at the last '@', then tests the front as a dotted or quoted name and the back as a domain. The
 * tests share the small character classes at the top, so widening IsLetter changes names and
 * domains alike.
 */
#include "net/email_address.h"

#include <algorithm>

#include "platform/base/strings.h"

namespace zorvers {

namespace {

using Text32 = std::u32string_view;

bool IsOneOf(char32_t c, Text32 set) { return set.find(c) != Text32::npos; }

// The gaps leave out surrogates, private use characters and the noncharacters from 0xFDD0 to
// 0xFDEF. Anything above 0xFFFF fails too, such as U+1F600.
bool IsInternational(char32_t c) {
    return (c >= 0xA0 && c <= 0xD7FF) || (c >= 0xF900 && c <= 0xFDCF) || (c >= 0xFDF0 && c <= 0xFFEF);
}

bool IsLetter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || IsInternational(c); }
bool IsLetterOrDigit(char32_t c) { return IsLetter(c) || (c >= '0' && c <= '9'); }
bool IsQuotable(char32_t c) { return (c >= 1 && c <= 0x7F && c != '\n') || IsInternational(c); }

bool IsDottedName(Text32 name) {
    return !name.empty() && name.front() != '.' && name.back() != '.' && name.find(U"..") == Text32::npos &&
           std::ranges::all_of(name,
                               [](char32_t c) { return IsLetterOrDigit(c) || IsOneOf(c, U".!#$%&'*+-/=?^_`{|}~"); });
}

bool IsQuotedName(Text32 name) {
    if (name.size() < 2 || name.front() != '"' || name.back() != '"') return false;
    Text32 rest = name.substr(1, name.size() - 2);
    // A run of blanks may hold one line break, and a blank must follow it.
    bool broken = false;
    while (!rest.empty()) {
        std::size_t length = 1;
        if (rest.starts_with(U"\r\n ") || rest.starts_with(U"\r\n\t")) {
            if (broken) return false;
            broken = true;
            length = 3;
        } else if (!IsOneOf(rest[0], U" \t")) {
            broken = false;
            // A backslash takes the next character with it, so "a\"b" passes and "a"b" does not. A
            // backslash with nothing after it makes length exceed the rest and fails.
            if (rest[0] == '\\') length = 2;
            if (IsOneOf(rest[0], U"\"\r") || length > rest.size() || !IsQuotable(rest[length - 1])) return false;
        }
        rest.remove_prefix(length);
    }
    return true;
}

/// Labels may hold dots themselves, so one dot that can end a label and start the last one is enough.
bool IsDomain(Text32 domain) {
    if (domain.ends_with('.')) domain.remove_suffix(1);
    if (domain.empty() || !IsLetterOrDigit(domain.front()) || !IsLetter(domain.back())) return false;
    if (!std::ranges::all_of(domain, [](char32_t c) { return IsLetterOrDigit(c) || IsOneOf(c, U"-._~"); }))
        return false;
    // The bounds keep both neighbours of the dot inside the domain. "example.com" passes at its
    // dot, "example" has none.
    for (std::size_t i = 1; i + 1 < domain.size(); ++i) {
        if (domain[i] == '.' && IsLetterOrDigit(domain[i - 1]) && IsLetter(domain[i + 1])) return true;
    }
    return false;
}

}  // namespace

bool IsEmailAddress(std::string_view text) {
    const std::u32string decoded = DecodeUtf8(text);
    const Text32 address = decoded;
    // The last '@' counts because a quoted name may contain one, as in "a@b"@example.com.
    const std::size_t at = address.rfind('@');
    if (at == Text32::npos) return false;
    const Text32 name = address.substr(0, at);
    return (IsDottedName(name) || IsQuotedName(name)) && IsDomain(address.substr(at + 1));
}

}  // namespace zorvers
