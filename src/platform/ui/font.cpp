/*
 * Loads chains of typefaces through FreeType and turns code points into pictures on textures.
 * Lookup chooses the face and glyph for a code point once and remembers them; Render then looks
 * for that glyph, size and outline in the atlas and rasterises it if it is new. All fonts share
 * the one atlas, which is emptied as a whole between frames when it has grown too large, while the
 * lookups stay.
 */
#include "platform/ui/font.h"

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>

#include <map>
#include <utility>

#include "platform/base/data_file.h"
#include "platform/scene/engine.h"

namespace zorvers {

struct Font::Face {
    std::unique_ptr<FT_FaceRec, decltype(&FT_Done_Face)> handle{nullptr, &FT_Done_Face};
    // Applies to the picture's size and to the advance alike, so that spacing matches what is
    // drawn.
    float scale = 1;
    bool skipsArabic = false;
};

namespace {

constexpr int kPageSize = 1024;
constexpr std::size_t kPagesKept = 4;
/// Outlines and font sizes count in 64ths of a pixel.
constexpr float kSubpixels = 64;

FT_Library Library() {
    static const std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> library{[] {
                                                                                          FT_Library made = nullptr;
                                                                                          FT_Init_FreeType(&made);
                                                                                          return made;
                                                                                      }(),
                                                                                      &FT_Done_FreeType};
    return library.get();
}

bool IsArabic(char32_t code) { return (code >= 0x600 && code <= 0x6ff) || (code >= 0xfb50 && code <= 0xfeff); }

/// Joiners and direction marks steer the shaping and have no picture.
bool IsInvisible(char32_t code) { return code < U' ' || (code >= 0x200b && code <= 0x200f); }

/// Glyph pictures packed in rows on a few textures.
struct Atlas {
    std::vector<std::unique_ptr<Texture>> pages;
    // Keyed by face, glyph index, pixels to the em and outline in quarter pixels. Render returns
    // references into it, which a map keeps valid while others are added.
    std::map<std::tuple<const Font::Face*, unsigned, int, int>, GlyphImage> images;
    int x = 0, y = 0, rowHeight = 0;

    GlyphImage Place(const Bitmap& bitmap) {
        // A picture that does not fit beside the last one starts a new row below the tallest of
        // the current row; one that does not fit below starts a new page.
        if (x + bitmap.width > kPageSize) {
            x = 0;
            y += std::exchange(rowHeight, 0);
        }
        if (pages.empty() || y + bitmap.height > kPageSize) {
            pages.push_back(std::make_unique<Texture>(kPageSize, kPageSize));
            x = y = rowHeight = 0;
        }
        pages.back()->Write(x, y, bitmap);
        // Bitmap rows run downwards but areas run upwards, so `uv.min` takes the lower edge of the
        // picture, which has the larger y.
        const Rect uv{Vec2(x, y + bitmap.height) / float{kPageSize}, Vec2(x + bitmap.width, y) / float{kPageSize}};
        x += bitmap.width;
        rowHeight = std::max(rowHeight, bitmap.height);
        return {pages.back().get(), {}, uv};
    }
};

Atlas atlas;
// Waits for the end of the frame, because what was painted during it still points at these
// textures. A frame may therefore go over the limit, and glyphs still in use are rasterised again
// afterwards.
const EngineTask trim{Phase::FrameEnd, [] {
                          if (atlas.pages.size() > kPagesKept) atlas = {};
                      }};
const EngineTask release{Phase::Shutdown, [] { atlas = {}; }};

/// White, with the coverage as alpha and a clear pixel all round for the filter.
Bitmap Padded(const FT_Bitmap& coverage) {
    Bitmap bitmap{static_cast<int>(coverage.width) + 2, static_cast<int>(coverage.rows) + 2};
    bitmap.rgba.assign(std::size_t{4} * bitmap.width * bitmap.height, 255);
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            const bool inside = x > 0 && y > 0 && x < bitmap.width - 1 && y < bitmap.height - 1;
            // Shifted by one for the clear border. Rows are `pitch` bytes apart, which need not
            // equal the width.
            bitmap.rgba[4 * (y * bitmap.width + x) + 3] =
                inside ? coverage.buffer[(y - 1) * coverage.pitch + x - 1] : 0;
        }
    }
    return bitmap;
}

GlyphImage Rasterise(const Font::Face& face, unsigned index, int pixels, float outline) {
    FT_Face handle = face.handle.get();
    // At 72 dots per inch a point is a pixel: 32 pixels at a scale of 1.5 make 48, passed as 3072.
    FT_Set_Char_Size(handle, 0, RoundToInt(pixels * face.scale * kSubpixels), 72, 72);
    FT_Glyph glyph = nullptr;
    if (FT_Load_Glyph(handle, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) || FT_Get_Glyph(handle->glyph, &glyph))
        return {};
    if (FT_Stroker stroker = nullptr; outline > 0 && !FT_Stroker_New(Library(), &stroker)) {
        FT_Stroker_Set(stroker, RoundToInt(outline * kSubpixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND,
                       0);
        // Puts the outer border in place of the glyph and frees the old one. Filled, it is the
        // whole letter grown by the radius, not a hollow ring.
        FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
        FT_Stroker_Done(stroker);
    }

    GlyphImage image;
    if (!FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true)) {
        const auto& drawn = *reinterpret_cast<FT_BitmapGlyph>(glyph);
        // A space has no pixels: it takes no room in the atlas and its image keeps a null texture.
        if (drawn.bitmap.width > 0) {
            const Bitmap bitmap = Padded(drawn.bitmap);
            // The bottom left corner, from the pen. With left 2, top 20 and 22 rows, the padded
            // bitmap is 24 high and the corner is at (1, -3).
            const Vec2 corner(drawn.left - 1, drawn.top + 1 - bitmap.height);
            image = atlas.Place(bitmap);
            // Divided by the size asked for, not the scaled one, so a face's scale still shows in
            // the area.
            image.area = {corner / static_cast<float>(pixels),
                          (corner + Vec2(bitmap.width, bitmap.height)) / static_cast<float>(pixels)};
        }
    }
    FT_Done_Glyph(glyph);
    return image;
}

}  // namespace

const Font& Font::Load(std::string_view path) {
    // The library has to outlive the faces, so it is made first.
    Library();
    static std::map<std::string, Font, std::less<>> fonts;
    const auto found = fonts.find(path);
    // A map does not move its elements, so references given out earlier survive later loads.
    return found != fonts.end() ? found->second : fonts.emplace(path, Font{path}).first->second;
}

Font::Font(std::string_view path) {
    const DataLine font = DataFile::Load(std::string{path} + ".font").at(0);
    font.AllowKeys({"pitch"});
    linePitch = font["pitch"].Float();
    for (const DataLine& line : font.children) {
        line.AllowKeys({"scale"});
        FT_Face handle = nullptr;
        if (FT_New_Face(Library(), line.Arg(0).Text().c_str(), 0, &handle))
            line.Arg(0).Fail("cannot be read as a font");
        Face& face = *faces.emplace_back(std::make_shared<Face>());
        face.handle.reset(handle);
        face.scale = line.Get("scale", 1.f);
        face.skipsArabic = line.Flag("no-arabic");
    }
    if (faces.empty()) font.Fail("needs at least one face");
}

const Font::Glyph& Font::Lookup(char32_t code) const {
    // The entry made here holds if every face is skipped: the last face with index 0, the glyph
    // for a missing character.
    const auto [place, isNew] = glyphs.try_emplace(code, Glyph{faces.back().get(), 0, 0});
    Glyph& glyph = place->second;
    if (!isNew) return glyph;
    for (const auto& face : faces) {
        if (face->skipsArabic && IsArabic(code)) continue;
        // Invisible code points borrow the index of a space, so that they do not count as missing,
        // but their advance stays 0.
        glyph = {face.get(), FT_Get_Char_Index(face->handle.get(), IsInvisible(code) ? U' ' : code), 0};
        if (glyph.index != 0) break;
    }
    FT_Face handle = glyph.face->handle.get();
    // Unscaled advances are in font units: 512 of 2048 to the em, at a scale of 1.5, give 0.375.
    if (!IsInvisible(code) && !FT_Load_Glyph(handle, glyph.index, FT_LOAD_NO_SCALE))
        glyph.advance = glyph.face->scale * handle->glyph->advance.x / handle->units_per_EM;
    return glyph;
}

const GlyphImage& Font::Render(char32_t code, int pixels, float outline) const {
    const Glyph& glyph = Lookup(code);
    // Whole quarters make an exact key and let near sizes share a picture: an outline of 1.3
    // becomes 5 quarters and is drawn as 1.25.
    const int quarters = RoundToInt(outline * 4);
    const auto [place, isNew] = atlas.images.try_emplace({glyph.face, glyph.index, pixels, quarters});
    if (isNew) place->second = Rasterise(*glyph.face, glyph.index, pixels, quarters / 4.f);
    return place->second;
}

}  // namespace zorvers
