#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/assets.h"
#include "platform/base/math.h"

namespace zorvers {

/// One argument or key of a data line. Reading it as what it is not throws an AssetError naming file, line and key.
class DataValue {
public:
    DataValue(std::string text, std::string place) : text(std::move(text)), place(std::move(place)) {}

    const std::string& Text() const { return text; }
    int Int() const;
    float Float() const;
    /// "true", "on" or "1", and their opposites.
    bool Bool() const;
    /// Numbers between commas.
    std::vector<float> Floats() const;
    /// "x,y", or one number for both.
    Vec2 AsVec2() const;
    /// "x,y,z", or one number for all three.
    Vec3 AsVec3() const;
    /// "#rrggbb" or "#rrggbbaa".
    Color AsColor() const;
    /// The position of the text among `names`.
    int Choice(std::initializer_list<std::string_view> names) const;

    [[noreturn]] void Fail(std::string_view problem) const;

private:
    std::string text;
    std::string place;
};

/// A line of a hand-written asset, with the lines indented under it:
///
///     # A comment takes a whole line.
///     keyword argument "quoted argument" key=1,2,3 name="two words"
///       child size=2
class DataLine {
public:
    std::string keyword;
    std::vector<std::string> args;
    std::vector<std::pair<std::string, std::string>> keys;
    std::vector<DataLine> children;
    /// "file:line".
    std::string place;

    DataValue Arg(std::size_t index) const;
    /// Whether `word` is among the arguments.
    bool Flag(std::string_view word) const;
    std::optional<DataValue> Find(std::string_view key) const;
    /// A key that must be there.
    DataValue operator[](std::string_view key) const;

    int Get(std::string_view key, int fallback) const;
    float Get(std::string_view key, float fallback) const;
    bool Get(std::string_view key, bool fallback) const;
    Vec2 Get(std::string_view key, Vec2 fallback) const;
    Vec3 Get(std::string_view key, Vec3 fallback) const;
    Color Get(std::string_view key, Color fallback) const;
    std::string Get(std::string_view key, const char* fallback) const;

    /// Fails on any other key, so that a misspelt one is not silently ignored.
    void AllowKeys(std::initializer_list<std::string_view> allowed) const;
    [[noreturn]] void Fail(std::string_view problem) const;
};

class DataFile {
public:
    /// The unindented lines of an asset.
    static std::vector<DataLine> Load(std::string_view assetPath);
    static std::vector<DataLine> Parse(std::string_view text, std::string_view fileName);
};

std::optional<Color> ParseColor(std::string_view hex);

}  // namespace zorvers
