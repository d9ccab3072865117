/*
 * Reads text tables and turns them into XML. In a table, an unindented line starts an entry with
 * its key, and the indented lines below it give a text per language code or a voice target.
 * ParseTextTable hands those lines to AddLine, which fills the latest entry, and runs Check once
 * all are read. LanguageXml then picks one language from the entries. Each entry remembers its
 * file and line, so that errors found later can still point to it.
 */
#include "texts/text_table.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>

namespace zorvers {
namespace {

[[noreturn]] void Fail(const TextEntry& entry, std::string_view problem) {
    throw std::runtime_error(fmt::format("{}: key \"{}\": {}", entry.place, entry.key, problem));
}

// Removing the carriage return as well lets tables with Windows line ends parse alike. The result
// is a view into the caller's text and lasts no longer than that.
std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

std::string Unescape(std::string_view text) {
    static const std::map<char, char> kEscapes{{'n', '\n'}, {'s', ' '}, {'\\', '\\'}};
    std::string result;
    for (size_t i = 0; i < text.size(); ++i) {
        // An unknown escape, or a backslash at the very end, is kept as written. Since Trim has
        // removed the outer spaces, \s is the way to begin or end a text with one.
        const bool escaped = text[i] == '\\' && i + 1 < text.size() && kEscapes.contains(text[i + 1]);
        result += escaped ? kEscapes.at(text[++i]) : text[i];
    }
    return result;
}

// A set, so order and repetition do not count: "{a} {b} {a}" equals "{b} {a}", which leaves
// translators free to rearrange a sentence. An opening brace that is never closed is ignored.
std::set<std::string_view> Placeholders(std::string_view text) {
    std::set<std::string_view> found;
    for (size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{', open + 1)) {
        const size_t close = text.find('}', open);
        if (close != std::string_view::npos) found.insert(text.substr(open, close - open + 1));
    }
    return found;
}

void AddLine(TextEntry& entry, std::string_view line) {
    const std::string_view word = line.substr(0, line.find_first_of(" \t"));
    // The line arrives trimmed, so the word starts at its first character: "en Hello there" splits
    // into "en" and "Hello there". A word alone leaves an empty rest.
    const std::string_view rest = Trim(line.substr(word.size()));
    if (word == "voice") {
        // Voice lines add up, so one entry can have several clips, while a second text in the same
        // language is refused below.
        entry.voices.emplace_back(rest);
        return;
    }
    const auto language = std::ranges::find(kTextLanguages, word, &TextLanguage::code);
    if (language == kTextLanguages.end()) Fail(entry, fmt::format("\"{}\" is not en, fa, ar or voice", word));
    std::string& text = entry.texts[language - kTextLanguages.begin()];
    if (!text.empty()) Fail(entry, fmt::format("two {} texts", word));
    text = Unescape(rest);
}

void Check(const TextEntry& entry) {
    for (size_t i = 0; i < kTextLanguages.size(); ++i) {
        if (entry.texts[i].empty()) Fail(entry, fmt::format("no {} text", kTextLanguages[i].code));
        // The first language is the yardstick for the others, and comparing it with itself passes
        // trivially.
        if (Placeholders(entry.texts[i]) != Placeholders(entry.texts[0]))
            Fail(entry, fmt::format("the placeholders of {} differ from those of en", kTextLanguages[i].code));
    }
}

// Works through the text once, character by character, so the ampersands it writes are not escaped
// again. The quote matters because LanguageXml puts values between double quotes.
std::string EscapeAttribute(std::string_view text) {
    std::string result;
    for (const char c : text) {
        switch (c) {
            case '&': result += "&amp;"; break;
            case '<': result += "&lt;"; break;
            case '>': result += "&gt;"; break;
            case '"': result += "&quot;"; break;
            // An XML reader turns a bare line break in an attribute into a space.
            case '\n': result += "&#10;"; break;
            default: result += c;
        }
    }
    return result;
}

}  // namespace

std::vector<TextEntry> ParseTextTable(std::string_view content, const std::string& fileName) {
    std::vector<TextEntry> entries;
    std::istringstream lines{std::string(content)};
    int number = 0;
    for (std::string raw; std::getline(lines, raw);) {
        // Counted before any line is skipped, so the number matches what an editor shows.
        const std::string place = fmt::format("{}:{}", fileName, ++number);
        const std::string_view line = Trim(raw);
        if (line.empty() || line.front() == '#') continue;
        // Looks at the raw line because trimming has removed the indentation that tells a text
        // from a key. The raw line cannot be empty here, as the check above has passed over blank
        // ones.
        if (raw.front() != ' ' && raw.front() != '\t') {
            entries.push_back({.key = std::string(line), .place = place});
        } else if (entries.empty()) {
            throw std::runtime_error(place + ": a text comes before any key");
        } else {
            AddLine(entries.back(), line);
        }
    }
    // Waits until the end because an entry may gain lines until the next key begins.
    std::ranges::for_each(entries, Check);
    return entries;
}

std::vector<TextEntry> ReadTextTable(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error(file.string() + ": cannot be read");
    std::ostringstream content;
    content << in.rdbuf();
    return ParseTextTable(content.str(), file.string());
}

std::string LanguageXml(std::span<const TextEntry> entries, size_t language) {
    std::map<std::string_view, const TextEntry*> seen;
    std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Data>\n";
    for (const TextEntry& entry : entries) {
        // A key already present is not replaced, so `first` leads to the earlier entry and the
        // error can name both places. The map holds views and pointers into `entries`, which stay
        // put throughout the loop.
        const auto [first, isNew] = seen.emplace(entry.key, &entry);
        if (!isNew) Fail(entry, "already defined at " + first->second->place);
        xml += fmt::format("  <Item Key=\"{}\" Value=\"{}\"/>\n", EscapeAttribute(entry.key),
                           EscapeAttribute(entry.texts[language]));
    }
    return xml + "</Data>\n";
}

}  // namespace zorvers
