#pragma once

#include <map>
#include <string>

#include "platform/base/data_file.h"

namespace zorvers {

/// The colours that a line of an asset can name, as they are in one variant.
class Palette {
public:
    struct Paint {
        Color top, bottom;
        /// How many variants it tells apart.
        int variants = 1;
    };

    /// Starts from assets/models/palette.txt.
    explicit Palette(int variant = 1);

    /// Takes a `color` line.
    void Define(const DataLine& line);
    /// Gives a name a colour that later `color` lines leave alone.
    void Override(const std::string& name, Paint paint) { overrides[name] = paint; }
    /// "#45b0f5" or a name, then perhaps "*0.8" (darker) or "+0.3" (paler); or two of those as "top>bottom".
    Paint Read(const DataValue& value) const;

private:
    Paint ReadOne(std::string_view text, const DataValue& value) const;

    int variant;
    std::map<std::string, Paint, std::less<>> colors, overrides;
};

}  // namespace zorvers
