/*
 * Runs a playtest from the command line. The options fill a PlaytestOptions, one Playtest is built
 * from it, and each line of standard input is played on that same game, so its state carries over
 * from line to line. The first exception stops the run with exit code 1.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <iostream>

#include "playtest/playtest.h"

namespace {

constexpr const char* kCommands =
    R"(Commands, one to a line on standard input. A TARGET is an object's Name (or Outer/Name), a "visible text" or
"text_key", or x y in the pixels of a screenshot.
  tap TARGET                        waits until a touch would reach it, then taps
  until [gone|scene] TARGET [within SECONDS]
  drag TARGET to TARGET             or, in steps: down TARGET, move TARGET, up
  wheel NOTCHES TARGET
  key [press|hold|release] NAME     A to Z, Space, Left, Enter, Back, ...
  type TEXT
  wait SECONDS                      plays that long
  skip SECONDS                      only moves the clocks
  shot FILE.png
  tree                              prints the visible controls and texts
  restart [PROFILE])";

}  // namespace

int main(int argc, char** argv) try {
    using namespace zorvers;
    PlaytestOptions options;
    std::string language;
    std::array<int, 2> geometry{1280, 720};

    CLI::App app{"Plays Zorvers on a stepped clock against a local server of its own."};
    app.footer(kCommands);
    app.add_option("--data-dir", options.dataDir, "Keeps the profiles and the server's data here");
    app.add_option("--profile", options.profile, "The player to start as; \"player\" unless given");
    app.add_option("--seed", options.seed, "Makes the game's luck repeatable; 1 unless given");
    app.add_option("--language", language, "A new profile's language; English unless given")
        ->check(CLI::IsMember({"English", "Persian", "Arabic"}));
    app.add_option("--geometry", geometry, "WxH, 1280x720 unless given")->delimiter('x')->check(CLI::Range(200, 8192));
    app.add_option("--road-index", options.roadIndex, "How many rewards of the cup road a veteran has collected");
    app.add_flag("--veteran", options.veteran, "Starts in the castle, past the tutorial, with resources to spend");
    // Returns from main on --help or a bad option, before a game or a server is started.
    CLI11_PARSE(app, argc, argv);
    options.screenSize = {geometry[0], geometry[1]};
    // The enum's name for Persian is Local; the other two names match their enumerators.
    if (!language.empty()) options.language = language == "Persian" ? Language::Local : EnumNamed<Language>(language);

    // Declared outside the try so that the handler can name the line; it is still 0 if the
    // Playtest could not be built.
    int number = 0;
    try {
        Playtest game{options};
        for (std::string line; std::getline(std::cin, line);) {
            ++number;
            game.Run(line);
            // Output to a pipe is buffered in full, so without this a program that waits for a
            // command's output before it sends the next line could wait forever.
            std::fflush(stdout);
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "line {}: {}\n", number, error.what());
        return 1;
    }
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
