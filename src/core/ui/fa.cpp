#include "core/ui/fa.h"

#include "platform/base/strings.h"

namespace zorvers {
namespace {

struct Letter {
    char32_t base = 0;
    /// The isolated presentation form, which the final, initial and medial ones follow.
    char32_t form = 0;
    bool joinsNext = false;
    /// Whether the base letter is drawn as it is when it stands alone.
    bool keepsBase = true;
};

constexpr Letter kLetters[] = {
    {0x627, 0xfe8d, false},        {0x622, 0xfe81, false},        {0x628, 0xfe8f, true},
    {0x67e, 0xfb56, true},         {0x62a, 0xfe95, true},         {0x62b, 0xfe99, true},
    {0x62c, 0xfe9d, true},         {0x686, 0xfb7a, true},         {0x62d, 0xfea1, true},
    {0x62e, 0xfea5, true},         {0x62f, 0xfea9, false},        {0x630, 0xfeab, false},
    {0x631, 0xfead, false},        {0x632, 0xfeaf, false},        {0x698, 0xfb8a, false},
    {0x633, 0xfeb1, true},         {0x634, 0xfeb5, true},         {0x635, 0xfeb9, true},
    {0x636, 0xfebd, true},         {0x637, 0xfec1, true},         {0x638, 0xfec5, true},
    {0x639, 0xfec9, true},         {0x63a, 0xfecd, true},         {0x641, 0xfed1, true},
    {0x642, 0xfed5, true},         {0x6a9, 0xfb8e, true},         {0x6af, 0xfb92, true},
    {0x644, 0xfedd, true},         {0x645, 0xfee1, true},         {0x646, 0xfee5, true},
    {0x648, 0xfeed, false},        {0x647, 0xfee9, true},         {0x6cc, 0xfbfc, true},
    {0x64a, 0xfef1, true, false},  {0x629, 0xfe93, false, false}, {0x649, 0xfeef, false, false},
    {0x624, 0xfe85, false, false}, {0x623, 0xfe83, false, false}, {0x625, 0xfe87, false, false},
    {0x643, 0xfed9, true, false},  {0x626, 0xfe89, true, false},
};

const Letter* FindLetter(char32_t code) {
    for (const Letter& letter : kLetters) {
        if (letter.base == code || letter.form == code) return &letter;
    }
    return nullptr;
}

/// Arabic and Persian digits with their separators: numbers are read from the left in these scripts too.
bool IsPartOfNumber(char32_t code) { return (code >= 0x660 && code <= 0x66c) || (code >= 0x6f0 && code <= 0x6f9); }

/// Appends a run of other characters so that reversing the line restores its order. Bare punctuation is left to be
/// reversed with the line, or a full stop would cling to the next sentence. The spaces around a run stay where they
/// are, so that they still stand between it and the words beside it once the line is reversed.
void Flush(std::u32string& pending, std::u32string& output) {
    if (output.empty() || pending.find_first_not_of(U" .,:!?") != std::u32string::npos) {
        const std::size_t first = pending.find_first_not_of(U' ');
        if (first != std::u32string::npos)
            std::reverse(pending.begin() + first, pending.begin() + pending.find_last_not_of(U' ') + 1);
    }
    output += pending;
    pending.clear();
}

}  // namespace

char32_t Fa::convertChar(char32_t prev, char32_t curr, char32_t next) {
    const Letter* letter = FindLetter(curr);
    if (!letter) return curr;
    const Letter* before = FindLetter(prev);
    const bool joinedBefore = before && before->joinsNext;
    const bool hasNext = FindLetter(next) != nullptr;
    if (!joinedBefore && !hasNext && letter->keepsBase) return curr;
    return letter->form + (joinedBefore ? 1 : 0) + (hasNext && letter->joinsNext ? 2 : 0);
}

std::u32string Fa::faConvertLine(std::u32string_view line) {
    std::u32string output, pending;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (!isLocal(line[i]) || IsPartOfNumber(line[i])) {
            pending += line[i];
            continue;
        }
        Flush(pending, output);
        output += convertChar(i > 0 ? line[i - 1] : 0, line[i], i + 1 < line.size() ? line[i + 1] : 0);
    }
    Flush(pending, output);
    std::ranges::reverse(output);
    return output;
}

std::string Fa::faConvert(std::string_view input) {
    const std::u32string codes = DecodeUtf8(input);
    std::u32string result;
    for (std::u32string_view rest = codes; !rest.empty();) {
        const std::size_t end = std::min(rest.find_first_of(U"\r\n"), rest.size());
        result += faConvertLine(rest.substr(0, end));
        rest.remove_prefix(end);
        if (!rest.empty()) rest.remove_prefix(rest.starts_with(U"\r\n") ? 2 : 1);
        if (!rest.empty()) result += U'\n';
    }
    return EncodeUtf8(result);
}

}  // namespace zorvers
