/*
 * Turns indented text into a tree of DataLines and converts their words to typed values on
 * request. Parse takes the text line by line, ReadWords fills in the keyword, arguments and keys,
 * and the indentation decides whose children a line joins. Values stay text until a method such as
 * Int or AsColor reads them, so a wrong type shows up at that call and not while loading. Lines
 * and values carry their place, which both Fail methods put into the AssetError.
 */
#include "platform/base/data_file.h"

#include <fmt/format.h>

#include <charconv>
#include <utility>

#include "platform/base/strings.h"

namespace zorvers {
namespace {

template <class V>
V ReadVector(const DataValue& value) {
    const std::vector<float> numbers = value.Floats();
    if (numbers.size() != 1 && std::ssize(numbers) != V::length())
        value.Fail(fmt::format("needs 1 or {} numbers", V::length()));
    V vector;
    // A single number fills every component, since i % 1 is 0; with a full set i % size is just i.
    for (int i = 0; i < V::length(); ++i) vector[i] = numbers[i % numbers.size()];
    return vector;
}

void ReadWords(std::string_view text, DataLine& line) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == ' ') continue;
        std::string word;
        std::optional<std::string> key;
        bool quoted = false;
        // Quotes switch the mode and are dropped. In `name="two words"` the '=' moves "name" into
        // the key and empties the word, which then collects "two words", space included. Only the
        // first unquoted '=' splits, so a=b=c is key a with value b=c.
        for (; i < text.size() && (quoted || text[i] != ' '); ++i) {
            if (text[i] == '"')
                quoted = !quoted;
            else if (text[i] == '=' && !quoted && !key)
                key = std::exchange(word, {});
            else
                word += text[i];
        }
        if (quoted) line.Fail("a quote is not closed");
        if (key && line.Find(*key)) line.Fail(fmt::format("key '{}' is given twice", *key));
        // The first word without a key becomes the keyword, even if keys stand before it.
        if (key)
            line.keys.emplace_back(*key, word);
        else if (line.keyword.empty())
            line.keyword = word;
        else
            line.args.push_back(word);
    }
}

}  // namespace

std::optional<Color> ParseColor(std::string_view hex) {
    if (!hex.starts_with('#') || (hex.size() != 7 && hex.size() != 9)) return std::nullopt;
    std::uint32_t bits = 0;
    const char* last = hex.data() + hex.size();
    // from_chars stops at the first character that is no hex digit, so the whole text is valid
    // only if it reached the end. Eight digits just fit into 32 bits.
    if (std::from_chars(hex.data() + 1, last, bits, 16).ptr != last) return std::nullopt;
    // For #45b0f580 the shift leaves 45b0f5 as the colour, and the low byte, 128, gives an alpha
    // of 128 / 255, about 0.5.
    return hex.size() == 7 ? Rgb(bits) : Rgb(bits >> 8, (bits & 255) / 255.f);
}

int DataValue::Int() const {
    if (const auto number = ParseInt(text)) return *number;
    Fail("needs a whole number");
}

float DataValue::Float() const {
    if (const auto number = ParseFloat(text)) return *number;
    Fail("needs a number");
}

// The false words stand at even positions and the true ones at odd: "on" is at 3, and 3 % 2 is 1.
// A new pair must keep that order.
bool DataValue::Bool() const { return Choice({"false", "true", "off", "on", "0", "1"}) % 2 == 1; }

std::vector<float> DataValue::Floats() const {
    std::vector<float> numbers;
    for (const std::string& piece : Split(text, ',')) {
        const auto number = ParseFloat(piece);
        if (!number) Fail("needs numbers between commas");
        numbers.push_back(*number);
    }
    return numbers;
}

Vec2 DataValue::AsVec2() const { return ReadVector<Vec2>(*this); }
Vec3 DataValue::AsVec3() const { return ReadVector<Vec3>(*this); }

Color DataValue::AsColor() const {
    if (const auto color = ParseColor(text)) return *color;
    Fail("needs a colour such as #45b0f5");
}

int DataValue::Choice(std::initializer_list<std::string_view> names) const {
    const auto found = std::ranges::find(names, text);
    if (found == names.end()) Fail(fmt::format("needs one of {}", fmt::join(names, ", ")));
    return static_cast<int>(found - names.begin());
}

void DataValue::Fail(std::string_view problem) const {
    throw AssetError{fmt::format("{} is '{}': {}", place, text, problem)};
}

DataValue DataLine::Arg(std::size_t index) const {
    if (index >= args.size()) Fail(fmt::format("argument {} is missing", index + 1));
    // Indices count from 0 but messages from 1, so Arg(0) is reported as argument 1.
    return {args[index], fmt::format("{}: argument {} of '{}'", place, index + 1, keyword)};
}

bool DataLine::Flag(std::string_view word) const { return std::ranges::find(args, word) != args.end(); }

std::optional<DataValue> DataLine::Find(std::string_view key) const {
    for (const auto& [name, value] : keys) {
        if (name == key) return DataValue{value, fmt::format("{}: key '{}'", place, key)};
    }
    return std::nullopt;
}

DataValue DataLine::operator[](std::string_view key) const {
    if (auto value = Find(key)) return std::move(*value);
    Fail(fmt::format("key '{}' is missing", key));
}

// In all these overloads the fallback covers a missing key only; a key whose value cannot be read
// as the type still throws.
int DataLine::Get(std::string_view key, int fallback) const { return Find(key) ? (*this)[key].Int() : fallback; }
float DataLine::Get(std::string_view key, float fallback) const { return Find(key) ? (*this)[key].Float() : fallback; }
bool DataLine::Get(std::string_view key, bool fallback) const { return Find(key) ? (*this)[key].Bool() : fallback; }
Vec2 DataLine::Get(std::string_view key, Vec2 fallback) const { return Find(key) ? (*this)[key].AsVec2() : fallback; }
Vec3 DataLine::Get(std::string_view key, Vec3 fallback) const { return Find(key) ? (*this)[key].AsVec3() : fallback; }
Color DataLine::Get(std::string_view key, Color fallback) const {
    return Find(key) ? (*this)[key].AsColor() : fallback;
}
// The fallback is a const char* so that string literals land here. With a std::string parameter
// they would choose the bool overload, as a pointer converts to bool by a standard conversion,
// which ranks higher.
std::string DataLine::Get(std::string_view key, const char* fallback) const {
    return Find(key) ? (*this)[key].Text() : fallback;
}

// Checks the keys of this line alone, not those of its children.
void DataLine::AllowKeys(std::initializer_list<std::string_view> allowed) const {
    for (const auto& [name, value] : keys) {
        if (std::ranges::find(allowed, name) == allowed.end()) Fail(fmt::format("unknown key '{}'", name));
    }
}

void DataLine::Fail(std::string_view problem) const {
    throw AssetError{fmt::format("{}: '{}': {}", place, keyword, problem)};
}

std::vector<DataLine> DataFile::Load(std::string_view assetPath) { return Parse(Assets::Read(assetPath), assetPath); }

std::vector<DataLine> DataFile::Parse(std::string_view text, std::string_view fileName) {
    struct Level {
        std::size_t indent;
        std::vector<DataLine>* lines;
    };
    std::vector<DataLine> top;
    // The chain of lists that can still grow, outermost first. Each deeper list belongs to the
    // last line of the one before it, so a list may only grow after the deeper ones are popped;
    // otherwise their pointers could dangle. The level at 0 is never popped, as no indent is
    // smaller.
    std::vector<Level> open{{0, &top}};
    int number = 0;
    for (const std::string& raw : Split(text, '\n')) {
        // Blank lines and comments count too, so places match the line numbers in the file.
        ++number;
        const std::string_view content = Trim(raw);
        if (content.empty() || content.starts_with('#')) continue;

        DataLine line;
        line.place = fmt::format("{}:{}", fileName, number);
        ReadWords(content, line);

        const std::size_t indent = raw.find_first_not_of(' ');
        // A deeper line opens the children of the line above. If the first line of the text is
        // indented it has no parent, no level opens, and the check below rejects it.
        if (indent > open.back().indent && !open.back().lines->empty())
            open.push_back({indent, &open.back().lines->back().children});
        while (indent < open.back().indent) open.pop_back();
        // Indents of 0, 4 and 2 fail here: 2 closes the level at 4 and then does not equal 0.
        if (indent != open.back().indent) line.Fail("its indentation matches no line above");
        open.back().lines->push_back(std::move(line));
    }
    return top;
}

}  // namespace zorvers
