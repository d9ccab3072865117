#pragma once

#include <array>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zorvers {

struct TextLanguage {
    /// What starts the language's line in a text table.
    std::string_view code;
    /// What the game calls it in resource paths.
    std::string_view name;
};

inline constexpr std::array<TextLanguage, 3> kTextLanguages{{{"en", "English"}, {"fa", "Local"}, {"ar", "Arabic"}}};

struct TextEntry {
    std::string key;
    /// "file:line", for error messages.
    std::string place;
    /// In the order of kTextLanguages.
    std::array<std::string, kTextLanguages.size()> texts;
    /// The argument of each "voice" line.
    std::vector<std::string> voices;
};

/// Parses one text table. Throws, naming file and key, unless every entry is whole and its placeholders agree.
std::vector<TextEntry> ParseTextTable(std::string_view content, const std::string& fileName);
std::vector<TextEntry> ReadTextTable(const std::filesystem::path& file);

/// The XML table that the game loads for one language. Throws when a key is defined twice.
std::string LanguageXml(std::span<const TextEntry> entries, size_t language);

}  // namespace zorvers
