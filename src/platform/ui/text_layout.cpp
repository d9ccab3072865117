/*
 * Turns marked-up UTF-8 text into letters, and the letters into lines. The constructor first
 * strips the colour tags while it collects one letter for each remaining code point, then breaks
 * the lines again at smaller and smaller sizes until the text fits. Advances are kept in ems, so a
 * new size changes the width limit given to Break and leaves the letters alone. Break reads
 * `letters` and refills `lines`, so the letters must be complete before the first call.
 */
#include "platform/ui/text_layout.h"

#include <limits>

#include "platform/base/data_file.h"
#include "platform/base/strings.h"
#include "platform/ui/font.h"

namespace zorvers {
namespace {

/// The height of one line, in ems.
constexpr float kLineHeight = 1.15f;
// From 36 the sizes tried are 34.2, 32.49 and so on.
constexpr float kShrinkStep = 0.95f;
// Keeps a line that is exactly as wide as the room from wrapping through a rounding error.
constexpr float kSlack = 0.01f;

std::optional<Color> ColorNamed(const std::string& name) {
    constexpr std::pair<std::string_view, Color> kNamed[] = {{"lime", Rgb(0x00ff00)},
                                                             {"green", Rgb(0x008000)},
                                                             {"red", Rgb(0xff0000)},
                                                             {"yellow", Rgb(0xffff00)},
                                                             {"white", kWhite}};
    for (const auto& [known, color] : kNamed) {
        if (known == name) return color;
    }
    return ParseColor(name);
}

/// Applies the tag that `rest` starts with and returns its length, or 0 when it starts with none.
std::size_t ReadTag(std::u32string_view rest, std::vector<Color>& colors) {
    constexpr std::u32string_view kOpen = U"<color=", kClose = U"</color>";
    if (rest.starts_with(kClose)) {
        // A closing tag with no colour open is still swallowed and not drawn.
        if (!colors.empty()) colors.pop_back();
        return kClose.size();
    }
    if (!rest.starts_with(kOpen)) return 0;
    const std::size_t end = rest.find(U'>');
    const auto color = end == std::u32string_view::npos
                           ? std::nullopt
                           : ColorNamed(EncodeUtf8(rest.substr(kOpen.size(), end - kOpen.size())));
    // With 0 the caller takes the `<` as a letter, so a tag that is unclosed or has an unknown
    // colour shows up as written.
    if (!color) return 0;
    colors.push_back(*color);
    // `<color=red>` has its `>` at index 10 and is 11 code points long.
    return end + 1;
}

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextSettings& settings) {
    const std::u32string codes = DecodeUtf8(text);
    std::vector<Color> colors;
    for (std::size_t i = 0; i < codes.size();) {
        const std::size_t tag = settings.markup ? ReadTag(std::u32string_view{codes}.substr(i), colors) : 0;
        if (tag == 0) {
            // A mark sits on its letter and takes no room of its own, whatever the face says.
            letters.push_back({codes[i], static_cast<int>(i),
                               IsCombiningMark(codes[i]) ? 0 : settings.font->Advance(codes[i]),
                               colors.empty() ? std::nullopt : std::optional{colors.back()}});
        }
        i += std::max<std::size_t>(tag, 1);
    }

    // The max clamps the last step to smallestSize, and the test at the end stops there, so the
    // loop ends even if nothing fits.
    for (size = settings.size;; size = std::max(size * kShrinkStep, settings.smallestSize)) {
        const bool wordsWhole =
            Break(settings.wraps ? (settings.room.x + kSlack) / size : std::numeric_limits<float>::max());
        pitch = size * settings.font->LinePitch() * settings.lineSpacing;
        // Break adds a line even for an empty text, so there is a widest one and size() - 1 can't
        // wrap around.
        extent = {size * std::ranges::max(lines, {}, &Line::width).width,
                  size * kLineHeight + pitch * (lines.size() - 1)};
        // Break already lets a line run one slack over the room, so the width test has to allow
        // more than that.
        fits = letters.empty() || (extent.x <= settings.room.x + 2 * kSlack && extent.y <= settings.room.y + kSlack);
        // A text that fits only with a split word keeps shrinking, in the hope of whole words at a
        // smaller size.
        if ((fits && wordsWhole) || size <= settings.smallestSize) break;
    }
}

// Fills each line greedily. At a limit of 5 with letters one em wide, "ab cdef" overflows at the
// e, goes back to after the space, and gives "ab" and "cdef".
bool TextLayout::Break(float maxWidth) {
    lines.clear();
    bool wordsWhole = true;
    const int count = static_cast<int>(letters.size());
    for (int first = 0;;) {
        int end = first, afterSpace = first;
        for (float width = 0; end < count && letters[end].code != U'\n'; ++end) {
            width += letters[end].advance;
            // A space can't overflow a line, so spaces may hang over the edge. The test below lets
            // the first letter through at any width, so each line takes at least one and the loop
            // moves on.
            if (letters[end].code == U' ')
                afterSpace = end + 1;
            else if (width > maxWidth && end > first)
                break;
        }
        const bool wrapped = end < count && letters[end].code != U'\n';
        if (wrapped && afterSpace > first)
            end = afterSpace;
        else if (wrapped)
            wordsWhole = false;

        int last = end;
        while (last > first && letters[last - 1].code == U' ') --last;
        float width = 0;
        for (int i = first; i < last; ++i) width += letters[i].advance;
        // The start is the code point after the previous letter, so tags in front of the line's
        // first letter belong to this line.
        lines.push_back({first, last, first == 0 ? 0 : letters[first - 1].index + 1, width});

        if (end == count) return wordsWhole;
        // A newline is stepped over, so one at the very end of the text leaves an empty last line.
        first = wrapped ? end : end + 1;
    }
}

}  // namespace zorvers
