/*
 * Reads the options, then gives each chosen screen a Playtest of its own, with the screen's name
 * as the profile. The script runs line by line, playOn carries on where a script is not enough,
 * and after one more second the picture is taken and the texts are examined. An exception fails
 * only the screen it came from, and the loop goes on to the next. Faulty texts and failed screens
 * add to one count, and the exit code is 0 only if it stays at zero.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <filesystem>

#include "core/data/enum_names.h"
#include "playtest/playtest.h"
#include "playtest/targets.h"
#include "screens/screens.h"

// Plays through every screen and dialog of the game, saves a picture of each, and lists the texts on it that overflow,
// lack a glyph or show a raw key, and, when given a floor, those drawn smaller than it. Fails when any screen cannot
// be reached or has such a text.
int main(int argc, char** argv) try {
    using namespace zorvers;
    std::string language = "English";
    std::array<int, 2> geometry{1280, 720};
    std::filesystem::path folder;
    std::vector<std::string> only;
    // At 0 TextsBelow finds nothing, so sizes are not checked unless a floor is given.
    float floor = 0;

    CLI::App app{"Renders every screen of Zorvers, one picture each."};
    app.add_option("--language", language, "English unless given")
        ->check(CLI::IsMember({"English", "Persian", "Arabic"}));
    app.add_option("--geometry", geometry, "WxH, 1280x720 unless given")->delimiter('x')->check(CLI::Range(200, 8192));
    app.add_option("--only", only, "Renders only the screens of these names");
    app.add_option("--floor", floor, "Lists the texts drawn smaller than this many pixels to the em")
        ->check(CLI::Range(1, 200));
    // Exits while the options are still being processed, before a folder is made or a game starts.
    app.add_flag_callback(
        "--list",
        [] {
            for (const Screen& screen : AllScreens()) fmt::print("{}\n", screen.name);
            std::exit(0);
        },
        "Prints the screens' names and exits");
    app.add_option("folder", folder, "Where the pictures go")->required();
    CLI11_PARSE(app, argc, argv);

    std::filesystem::create_directories(folder);
    int faults = 0;
    int number = 0;
    for (const Screen& screen : AllScreens()) {
        // Counts skipped screens too, so a picture keeps its name under --only: castle is always
        // 02-castle.png.
        ++number;
        if (!only.empty() && std::ranges::find(only, screen.name) == only.end()) continue;
        const auto picture = folder / fmt::format("{:02}-{}.png", number, screen.name);
        try {
            PlaytestOptions options;
            options.profile = std::string{screen.name};
            options.veteran = screen.veteran;
            options.screenSize = {geometry[0], geometry[1]};
            // The enum calls Persian Local, so that name cannot be looked up like the others.
            options.language = language == "Persian" ? Language::Local : EnumNamed<Language>(language);
            Playtest game{options};
            game.Wait(0.5f);
            std::string_view lines = screen.script;
            while (!lines.empty()) {
                // Without a further line break, find gives npos and the minimum makes it the rest
                // of the script. "wait 2" has end = 6, and the minimum below removes 6 characters,
                // not 7, which would be past the end.
                const auto end = std::min(lines.find('\n'), lines.size());
                if (end > 0) game.Run(lines.substr(0, end));
                lines.remove_prefix(std::min(end + 1, lines.size()));
            }
            if (screen.playOn) screen.playOn(game);
            game.Wait(1);
            game.Shot(picture);
            std::vector<std::string> found = TextFaults();
            for (const DrawnText& small : TextsBelow(floor))
                found.push_back(fmt::format("{} \"{}\" {:.1f} px", small.object->Path(), small.shown, small.pixels));
            fmt::print("{} {}\n", found.empty() ? "ok    " : "faulty", picture.string());
            for (const std::string& fault : found) fmt::print("    {}\n", fault);
            faults += static_cast<int>(found.size());
        } catch (const std::exception& error) {
            fmt::print("failed {}: {}\n", screen.name, error.what());
            ++faults;
        }
        // Shows each result at once even when the output goes to a pipe or a file.
        std::fflush(stdout);
    }
    return faults == 0 ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
