#include "core/ui/fa.h"

#include <fribidi.h>

#include <algorithm>

#include "platform/base/strings.h"

namespace zorvers {
namespace {

static_assert(sizeof(FriBidiChar) == sizeof(char32_t) && sizeof(FriBidiLevel) == sizeof(std::int8_t));

// Mirrored brackets, letters joined into presentation forms with their ligatures, and marks drawn after their letter.
constexpr FriBidiFlags kShaping = FRIBIDI_FLAGS_DEFAULT | FRIBIDI_FLAGS_ARABIC;

constexpr char32_t kLeftToRightIsolate = 0x2066, kPopIsolate = 0x2069;

bool IsDigit(char32_t code) {
    return (code >= U'0' && code <= U'9') || (code >= 0x660 && code <= 0x669) || (code >= 0x6f0 && code <= 0x6f9);
}
bool IsSign(char32_t code) { return code == U'-' || code == U'+' || code == 0x2212; }
/// What stands between the groups of one number, a clock or a count out of a whole: "1 000", "00 : 59", "12 / 100".
bool IsNumberSeparator(char32_t code) {
    return code == U':' || code == U'/' || code == U'.' || code == U',' || code == 0x66b || code == 0x66c;
}

std::size_t DigitsEnd(std::u32string_view line, std::size_t i) {
    while (i < line.size() && IsDigit(line[i])) ++i;
    return i;
}

/// The end of the number that starts at `start` with a sign or a digit. A percent sign after it is left to the
/// algorithm, which sets it on the side that the text around the number reads towards, as it does for any number.
std::size_t NumberEnd(std::u32string_view line, std::size_t start) {
    std::size_t end = DigitsEnd(line, start + (IsSign(line[start]) ? 1 : 0));
    while (end < line.size()) {
        std::size_t next = end;
        if (line[next] == U' ') ++next;
        if (next < line.size() && IsNumberSeparator(line[next])) {
            ++next;
            if (next < line.size() && line[next] == U' ') ++next;
        }
        if (next == end || next >= line.size() || !IsDigit(line[next])) break;
        end = DigitsEnd(line, next);
    }
    return end;
}

bool StartsNumber(std::u32string_view line, std::size_t i) {
    if (i > 0 && (IsDigit(line[i - 1]) || IsNumberSeparator(line[i - 1]))) return false;
    if (IsDigit(line[i])) return true;
    const bool signStands = i == 0 || line[i - 1] == U' ' || line[i - 1] == U'(' || line[i - 1] == U'[';
    return IsSign(line[i]) && signStands && i + 1 < line.size() && IsDigit(line[i + 1]);
}

/// A code of the line being shaped, with where it came from.
struct Source {
    /// The colour that markup gave it: an index into the paragraph's colours, or -1.
    int colour = -1;
    /// Part of a number that is set off to read from the left.
    bool inNumber = false;
};

/// Takes out the colour tags of the text layout, so that the algorithm sees letters only, and notes each code's colour.
std::u32string TakeTags(std::u32string_view line, std::vector<std::u32string>& colours, std::vector<Source>& sources) {
    constexpr std::u32string_view kOpen = U"<color=", kClose = U"</color>";
    std::u32string result;
    std::vector<int> open;
    for (std::size_t i = 0; i < line.size();) {
        const std::u32string_view rest = line.substr(i);
        if (rest.starts_with(kClose)) {
            if (!open.empty()) open.pop_back();
            i += kClose.size();
            continue;
        }
        if (const std::size_t end = rest.find(U'>'); rest.starts_with(kOpen) && end != std::u32string_view::npos) {
            colours.emplace_back(rest.substr(kOpen.size(), end - kOpen.size()));
            open.push_back(static_cast<int>(colours.size()) - 1);
            i += end + 1;
            continue;
        }
        result += line[i++];
        sources.push_back({open.empty() ? -1 : open.back()});
    }
    return result;
}

/// The line with every number that the algorithm would take apart (a sign, groups, a clock) set off to read from the
/// left as one piece.
std::u32string IsolateNumbers(std::u32string_view line, std::vector<Source>& sources) {
    std::u32string result;
    std::vector<Source> marked;
    for (std::size_t i = 0; i < line.size();) {
        if (!StartsNumber(line, i)) {
            result += line[i];
            marked.push_back(sources[i++]);
            continue;
        }
        const std::size_t end = NumberEnd(line, i);
        const std::u32string_view number = line.substr(i, end - i);
        const bool plain = std::ranges::all_of(number, IsDigit);
        if (!plain) {
            result += kLeftToRightIsolate;
            marked.push_back({-1, true});
        }
        for (; i < end; ++i) {
            result += line[i];
            marked.push_back({sources[i].colour, !plain});
        }
        if (!plain) {
            result += kPopIsolate;
            marked.push_back({-1, true});
        }
    }
    sources = std::move(marked);
    return result;
}

/// Steers the algorithm or holds the place of a letter that a ligature took in, and has no picture.
bool IsControl(char32_t code) {
    const FriBidiCharType type = fribidi_get_bidi_type(code);
    return FRIBIDI_IS_EXPLICIT_OR_BN(type) || FRIBIDI_IS_ISOLATE(type) || code == 0x200e || code == 0x200f ||
           code == 0x61c;
}

}  // namespace

Fa::Paragraph Fa::Shape(std::u32string_view line, Writer writer, bool interfaceRightToLeft) {
    Paragraph paragraph;
    std::vector<Source> sources;
    std::u32string codes;
    if (writer == Writer::Game) {
        codes = IsolateNumbers(TakeTags(line, paragraph.colours, sources), sources);
    } else {
        sources.resize(line.size());
        codes = IsolateNumbers(line, sources);
    }
    const auto length = static_cast<FriBidiStrIndex>(codes.size());
    auto* chars = reinterpret_cast<FriBidiChar*>(codes.data());

    std::vector<FriBidiCharType> types(codes.size());
    fribidi_get_bidi_types(chars, length, types.data());
    std::vector<FriBidiBracketType> brackets(codes.size());
    fribidi_get_bracket_types(chars, length, types.data(), brackets.data());

    FriBidiParType direction = FRIBIDI_PAR_ON;
    if (writer == Writer::Game)
        direction = std::ranges::any_of(
                        types, [](FriBidiCharType type) { return FRIBIDI_IS_LETTER(type) && FRIBIDI_IS_RTL(type); })
                        ? FRIBIDI_PAR_RTL
                        : FRIBIDI_PAR_LTR;
    else
        direction = interfaceRightToLeft ? FRIBIDI_PAR_WRTL : FRIBIDI_PAR_WLTR;

    std::vector<FriBidiLevel> levels(codes.size());
    if (!codes.empty() &&
        !fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction, levels.data())) {
        // Only a failed allocation gets here: show the letters as they came rather than nothing.
        paragraph.codes = line;
        paragraph.levels.assign(line.size(), 0);
        paragraph.types.assign(line.size(), FRIBIDI_TYPE_LTR);
        paragraph.breaks.assign(line.size(), false);
        paragraph.colourOf.assign(line.size(), -1);
        paragraph.colours.clear();
        return paragraph;
    }
    paragraph.rightToLeft = FRIBIDI_IS_RTL(direction);

    std::vector<FriBidiArabicProp> joining(codes.size());
    fribidi_get_joining_types(chars, length, joining.data());
    fribidi_join_arabic(types.data(), length, levels.data(), joining.data());
    fribidi_shape(kShaping, levels.data(), length, joining.data(), chars);

    for (std::size_t i = 0; i < codes.size(); ++i) {
        if (IsControl(codes[i])) continue;
        paragraph.codes += codes[i];
        paragraph.levels.push_back(levels[i]);
        paragraph.types.push_back(types[i]);
        paragraph.breaks.push_back(codes[i] == U' ' && !sources[i].inNumber);
        paragraph.colourOf.push_back(sources[i].colour);
    }
    return paragraph;
}

std::u32string Fa::Paragraph::Line(std::size_t begin, std::size_t end) const {
    end = std::min(end, codes.size());
    if (begin >= end) return {};
    std::u32string visual = codes.substr(begin, end - begin);
    std::vector<FriBidiLevel> lineLevels(levels.begin() + static_cast<std::ptrdiff_t>(begin),
                                         levels.begin() + static_cast<std::ptrdiff_t>(end));
    std::vector<FriBidiStrIndex> map(visual.size());
    for (std::size_t i = 0; i < map.size(); ++i) map[i] = static_cast<FriBidiStrIndex>(begin + i);
    // The line is reordered on its own, so that a wrapped paragraph reads on from one line to the next.
    if (!fribidi_reorder_line(kShaping, types.data() + begin, static_cast<FriBidiStrIndex>(visual.size()), 0,
                              rightToLeft ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR, lineLevels.data(),
                              reinterpret_cast<FriBidiChar*>(visual.data()), map.data()))
        return codes.substr(begin, end - begin);
    if (colours.empty()) return visual;

    // Colours follow their letters, which the reordering may have taken apart.
    std::u32string tagged;
    int colour = -1;
    for (std::size_t i = 0; i < visual.size(); ++i) {
        const int own = colourOf[static_cast<std::size_t>(map[i])];
        if (own != colour) {
            if (colour >= 0) tagged += U"</color>";
            if (own >= 0) tagged += U"<color=" + colours[static_cast<std::size_t>(own)] + U">";
            colour = own;
        }
        tagged += visual[i];
    }
    if (colour >= 0) tagged += U"</color>";
    return tagged;
}

bool Fa::ReadsFromRight(std::string_view text, Writer writer, bool interfaceRightToLeft) {
    const std::u32string codes = DecodeUtf8(text);
    const std::u32string_view first = std::u32string_view{codes}.substr(0, codes.find_first_of(U"\r\n"));
    return Shape(first, writer, interfaceRightToLeft).rightToLeft;
}

std::u32string Fa::faConvertLine(std::u32string_view line, Writer writer, bool interfaceRightToLeft) {
    const Paragraph paragraph = Shape(line, writer, interfaceRightToLeft);
    return paragraph.Line(0, paragraph.codes.size());
}

std::string Fa::faConvert(std::string_view input, Writer writer, bool interfaceRightToLeft) {
    const std::u32string codes = DecodeUtf8(input);
    std::u32string result;
    for (std::u32string_view rest = codes; !rest.empty();) {
        const std::size_t end = std::min(rest.find_first_of(U"\r\n"), rest.size());
        result += faConvertLine(rest.substr(0, end), writer, interfaceRightToLeft);
        rest.remove_prefix(end);
        if (!rest.empty()) rest.remove_prefix(rest.starts_with(U"\r\n") ? 2 : 1);
        if (!rest.empty()) result += U'\n';
    }
    return EncodeUtf8(result);
}

}  // namespace zorvers
