/*
 * Merges the text tables named on the command line and writes one XML file per language into the
 * output folder. Every table is read and checked before the folder is made, and a key repeated
 * across tables already fails while the first language is built, before a file is written.
 */
#include <fmt/format.h>

#include <fstream>

#include "texts/text_table.h"

int main(int argc, char** argv) try {
    using namespace zorvers;
    if (argc < 2) throw std::runtime_error("usage: zorvers-texts OUTPUT_FOLDER [TABLE...]");

    std::vector<TextEntry> entries;
    for (int i = 2; i < argc; ++i) {
        for (TextEntry& entry : ReadTextTable(argv[i])) entries.push_back(std::move(entry));
    }

    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    for (size_t i = 0; i < kTextLanguages.size(); ++i) {
        const std::string xml = LanguageXml(entries, i);
        const auto file = folder / fmt::format("{}.xml", kTextLanguages[i].name);
        if (!(std::ofstream(file, std::ios::binary) << xml << std::flush))
            throw std::runtime_error(file.string() + ": cannot be written");
    }
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return 1;
}
