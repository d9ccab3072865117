#pragma once

#include <string>
#include <string_view>

namespace zorvers {

/// Joins Persian and Arabic letters and puts them in the order in which a left-to-right renderer must draw them.
class Fa {
public:
    static bool isLocal(char32_t ch) { return (ch >= 0x600 && ch <= 0x6ff) || (ch >= 0xfe70 && ch <= 0xfeff); }
    /// Converts each line, and joins the lines with "\n".
    static std::string faConvert(std::string_view input);

private:
    static std::u32string faConvertLine(std::u32string_view line);
    static char32_t convertChar(char32_t prev, char32_t curr, char32_t next);
};

}  // namespace zorvers
