/*
 * Works out the top and bottom colour that a text stands for in one variant. The constructor feeds
 * the shared lines to Define, which reads each value through Read and ReadOne and stores the
 * finished paint. A name must therefore be known before a line uses it, and defining it anew
 * leaves paints already made from it alone.
 */
#include "platform/render/palette.h"

#include <fmt/format.h>

#include "platform/base/strings.h"

namespace zorvers {

Palette::Palette(int variant) : variant(variant) {
    static const std::vector<DataLine> shared = DataFile::Load("models/palette.txt");
    for (const DataLine& line : shared) Define(line);
}

void Palette::Define(const DataLine& line) {
    line.AllowKeys({});
    const int count = std::max(static_cast<int>(line.args.size()) - 1, 1);
    // With three colours after the name, variant 2 takes the second and variant 5 the last.
    Paint paint = Read(line.Arg(Clamp(variant, 1, count)));
    paint.variants = std::max(paint.variants, count);
    colors[line.args[0]] = paint;
}

Palette::Paint Palette::Read(const DataValue& value) const {
    const std::string_view text = value.Text();
    const std::size_t arrow = text.find('>');
    if (arrow == std::string_view::npos) return ReadOne(text, value);
    const Paint top = ReadOne(text.substr(0, arrow), value), bottom = ReadOne(text.substr(arrow + 1), value);
    return {top.top, bottom.bottom, std::max(top.variants, bottom.variants)};
}

Palette::Paint Palette::ReadOne(std::string_view text, const DataValue& value) const {
    // Splitting at the last sign applies the steps from left to right: `red*0.5+0.2` is halved
    // first, then made paler. Alpha stays as it was.
    if (const std::size_t sign = text.find_last_of("*+"); sign != std::string_view::npos) {
        const auto amount = ParseFloat(text.substr(sign + 1));
        if (!amount) value.Fail("needs a number after * or +");
        Paint paint = ReadOne(text.substr(0, sign), value);
        for (Color* color : {&paint.top, &paint.bottom})
            *color = (text[sign] == '*' ? *color * *amount : Lerp(*color, kWhite, *amount)).WithAlpha(color->a);
        return paint;
    }
    if (const auto color = ParseColor(text)) return {*color, *color};
    // Overrides are searched first, which is why a `color` line cannot change them.
    for (const auto* names : {&overrides, &colors}) {
        if (const auto found = names->find(text); found != names->end()) return found->second;
    }
    value.Fail(fmt::format("'{}' is no colour", text));
}

}  // namespace zorvers
