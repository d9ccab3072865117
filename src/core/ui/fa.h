#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zorvers {

/// Joins Persian and Arabic letters and puts them in the order in which a left-to-right renderer must draw them: the
/// Unicode bidirectional algorithm, with numbers kept whole and reading from the left.
class Fa {
public:
    /// Whose text it is, which decides the direction of a paragraph.
    enum class Writer {
        /// The game's own texts: a paragraph with any right-to-left letter reads from the right, and colour tags are
        /// read.
        Game,
        /// What a player wrote: its first letter decides, and a paragraph with none follows the interface.
        Player,
    };

    /// One paragraph, shaped and ready to be drawn a line at a time.
    struct Paragraph {
        /// Shaped, still in reading order.
        std::u32string codes;
        std::vector<std::int8_t> levels;
        std::vector<std::uint32_t> types;
        bool rightToLeft = false;
        /// Whether a line may end at this index: a space, but not one within a number.
        std::vector<bool> breaks;
        /// The colour tags that the game's texts give their letters, and each code's: an index into them, or -1.
        std::vector<std::u32string> colours;
        std::vector<int> colourOf;

        /// The codes from `begin` to `end` in drawing order, as one line.
        std::u32string Line(std::size_t begin, std::size_t end) const;
    };

    static bool isLocal(char32_t ch) { return (ch >= 0x600 && ch <= 0x6ff) || (ch >= 0xfe70 && ch <= 0xfeff); }
    /// Converts each line, and joins the lines with "\n".
    static std::string faConvert(std::string_view input, Writer writer = Writer::Game,
                                 bool interfaceRightToLeft = true);
    /// Whether the first paragraph of `text` reads from the right.
    static bool ReadsFromRight(std::string_view text, Writer writer, bool interfaceRightToLeft);
    /// Shapes one paragraph, which holds no line break.
    static Paragraph Shape(std::u32string_view line, Writer writer, bool interfaceRightToLeft);

private:
    static std::u32string faConvertLine(std::u32string_view line, Writer writer, bool interfaceRightToLeft);
};

}  // namespace zorvers
