/*
 * Command-line tool that turns a source file into audio files in a folder. Sounds and tunes go
 * through MakeEach, which writes one WAV file per line, while texts go to MakeVoiceLines. Errors
 * travel as exceptions to main, which prints them and returns 1.
 */
#include <fmt/format.h>

#include "sounds/recipe.h"
#include "sounds/score.h"
#include "sounds/speech.h"

namespace zorvers {
namespace {

namespace fs = std::filesystem;

void MakeEach(const fs::path& source, std::string_view keyword, Signal (*make)(const DataLine&),
              const fs::path& folder) {
    const auto text = ReadFile(source);
    if (!text) throw AssetError{source.string() + ": cannot be read"};
    for (const DataLine& line : DataFile::Parse(*text, source.string())) {
        if (line.keyword != keyword) line.Fail(fmt::format("only '{}' may stand here", keyword));
        const fs::path file = folder / (line.Arg(0).Text() + ".wav");
        // A file on disk counts as an earlier definition, which is why the folder has to start out
        // empty.
        if (fs::exists(file)) line.Arg(0).Fail("is defined twice");
        try {
            WriteWave(make(line), file);
        } catch (const AssetError&) {
            // Passed on unchanged, ahead of the broader handler below, which ties errors such as
            // an unknown note name to the line's first argument.
            throw;
        } catch (const std::runtime_error& error) {
            line.Arg(0).Fail(error.what());
        }
    }
}

void Make(std::string_view kind, const fs::path& source, const fs::path& folder) {
    if (kind == "sounds") return MakeEach(source, "sound", MakeSound, folder / "Sounds");
    if (kind == "music") return MakeEach(source, "tune", MakeTune, folder / "Music");
    if (kind == "texts") return MakeVoiceLines(source, folder);
    throw std::runtime_error(fmt::format("\"{}\" is not sounds, music or texts", kind));
}

}  // namespace
}  // namespace zorvers

int main(int argc, char** argv) try {
    if (argc != 4) throw std::runtime_error("usage: zorvers-sounds sounds|music|texts SOURCE EMPTY_FOLDER");
    zorvers::Make(argv[1], argv[2], argv[3]);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return 1;
}
