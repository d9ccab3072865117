#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/base/math.h"

namespace zorvers {

class Font;

/// Everything that decides where a text's letters go.
struct TextSettings {
    const Font* font = nullptr;
    float size = 0, smallestSize = 0, lineSpacing = 1;
    Vec2 room;
    bool wraps = true, markup = true;

    bool operator==(const TextSettings&) const = default;
};

/// A text broken into lines, one glyph for each code point, at the largest size that fits its room.
struct TextLayout {
    struct Letter {
        char32_t code = 0;
        /// Of its code point in the whole text, tags included.
        int index = 0;
        /// In ems.
        float advance = 0;
        std::optional<Color> color;
    };
    struct Line {
        int firstLetter, endLetter;
        /// The index of the code point that it starts at.
        int start;
        /// In ems, without trailing spaces.
        float width;
    };

    std::vector<Letter> letters;
    std::vector<Line> lines;
    float size = 0, pitch = 0;
    Vec2 extent;
    /// False when it overflows even at the smallest size.
    bool fits = true;

    TextLayout() = default;
    TextLayout(std::string_view text, const TextSettings& settings);

private:
    /// False when a word had to be split.
    bool Break(float maxWidth);
};

}  // namespace zorvers
