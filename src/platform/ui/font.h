#pragma once

#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/render/texture.h"

namespace zorvers {

/// A glyph's picture. Its area is in ems from the pen's place on the baseline.
struct GlyphImage {
    const Texture* texture = nullptr;
    Rect area, uv;
};

/// A chain of typefaces: each code point comes from the first that has it.
class Font {
public:
    /// Reads "<path>.font". A font lives for the whole process.
    static const Font& Load(std::string_view path);
    static const Font& Default() { return Load("Fonts/English"); }

    /// From one baseline to the next, in ems.
    float LinePitch() const { return linePitch; }
    bool Has(char32_t code) const { return Lookup(code).index != 0; }
    /// In ems.
    float Advance(char32_t code) const { return Lookup(code).advance; }
    /// The glyph at `pixels` to the em, grown by `outline` pixels. Valid until the frame is drawn.
    const GlyphImage& Render(char32_t code, int pixels, float outline) const;

    struct Face;

private:
    struct Glyph {
        const Face* face;
        unsigned index;
        float advance;
    };

    explicit Font(std::string_view path);
    const Glyph& Lookup(char32_t code) const;

    std::vector<std::shared_ptr<Face>> faces;
    float linePitch = 1;
    mutable std::unordered_map<char32_t, Glyph> glyphs;
};

}  // namespace zorvers
