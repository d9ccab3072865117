/*
 * Runs one seeded play from the command line and turns its outcome into an exit status: 0 without
 * faults, 1 with some, 2 when an exception ended it. The seed fixes the time zone and the game's
 * options before the game is built. The monkey then plays that game to the end, and its faults,
 * totals and hangs go to standard output.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "monkey/monkey.h"

int main(int argc, char** argv) try {
    using namespace zorvers;
    MonkeyOptions monkey;
    float minutes = 60;
    std::filesystem::path dataDir;
    bool veteran = false, calm = false;

    CLI::App app{"Plays Zorvers by random input against a local server of its own, and reports what went wrong."};
    app.add_option("--seed", monkey.seed, "Chooses every input, fault, language and screen shape");
    app.add_option("--minutes", minutes, "Of game time");
    app.add_flag("--veteran", veteran, "Starts in the castle, past the tutorial; else a new player's tutorial");
    app.add_flag("--calm", calm, "Makes no reply late and kills nothing");
    app.add_flag("--verbose", monkey.verbose, "Prints every step");
    app.add_option("--data-dir", dataDir, "Keeps the profile, its log and the server's data here");
    app.add_option("--trace-from", monkey.traceFrom, "From this step on, prints the screen after each step");
    app.add_option("--shots", monkey.shots, "Saves a picture of the screen here at each fault");
    CLI11_PARSE(app, argc, argv);
    monkey.seconds = minutes * 60;
    monkey.faults = !calm;
    // The trace goes through Say, which prints only when verbose is set.
    monkey.verbose |= monkey.traceFrom >= 0;

    UseMonkeyTimeZone(monkey.seed);
    PlaytestOptions options = MonkeyGame(monkey.seed, veteran);
    options.dataDir = dataDir;
    try {
        Playtest game{options};
        // Declared after the game and so destroyed before it, because its destructor still clears
        // a hook in the game.
        Monkey player{game, monkey};
        player.Play();
        for (const MonkeyFault& fault : player.Faults())
            fmt::print("seed {} step {} at {:.1f} s: {}\n", monkey.seed, fault.step, fault.second, fault.what);
        fmt::print("seed {}{}: {:.0f} s of play in {} steps, {} restarts, {} server kills, {} comparisons, {} faults\n",
                   monkey.seed, veteran ? " veteran" : "", player.Played(), player.Steps(), player.Restarts(),
                   player.ServerKills(), player.Comparisons(), player.Faults().size());
        // Hangs are only reported; they leave the exit status as it is.
        for (const auto& [land, count] : player.Hangs().ByLand())
            fmt::print("seed {}: {} hangs under a ledge's lip in {}\n", monkey.seed, count, land);
        return player.Faults().empty() ? 0 : 1;
    } catch (const std::exception& error) {
        // Caught here rather than below so that the message carries the seed, with which the play
        // can be started again.
        fmt::print("seed {}: the monkey could not play on: {}\n", monkey.seed, error.what());
        return 2;
    }
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 2;
}
