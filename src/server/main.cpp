/*
 * Starts the game server from the command line and runs it until SIGINT or SIGTERM arrives. The
 * arguments are parsed into one options struct, the stop signals are blocked, and the server is
 * built from that struct; the main thread then sleeps in sigwait. Returning from main destroys the
 * server. An exception thrown on the way is printed to stderr and gives exit status 1.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdlib>

#include "server/server.h"

namespace {

// An XDG_DATA_HOME that is set but empty counts as unset. With HOME=/home/u and no XDG_DATA_HOME
// this gives /home/u/.local/share/zorvers/server; without HOME too, the folder is relative to the
// working directory.
std::string DefaultDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && *dataHome) return std::string(dataHome) + "/zorvers/server";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/.local/share/zorvers/server";
}

}  // namespace

int main(int argc, char** argv) try {
    zorvers::server::Options options{.port = 9939, .httpPort = 8089};
    std::string dataFolder = DefaultDataFolder();
    const CLI::Range ports(0, 65535);

    CLI::App program("The game server of Zorvers");
    // The help shows each variable's value at the time of add_option as its default, so the
    // variables must hold their defaults before they are bound below.
    program.option_defaults()->always_capture_default();
    program.add_option("--data-dir", dataFolder, "Where the accounts and the e-mail outbox are kept");
    program.add_option("--database", options.database,
                       "A postgresql://USER@HOST:PORT/NAME URL; without it, an SQLite file in the data folder");
    program.add_option("--bind", options.address, "The address to listen on; 0.0.0.0 lets other machines in");
    program.add_option("--public-host", options.publicHost,
                       "The name by which clients reach this machine, for the route files of the other servers on "
                       "the same PostgreSQL database; without it, the one by which they reached the route file");
    program.add_option("--port", options.port, "The game socket's port; 0 takes a free one")->check(ports);
    program.add_option("--http-port", options.httpPort, "The route file's port; 0 takes a free one")->check(ports);
    program.add_option("--seed", options.seed, "Makes the game's luck repeatable");
    program.add_flag("--flush-each-commit", options.flushEachCommit,
                     "Put each commit on the disk before its reply, so that a power cut loses nothing acknowledged");
    program.add_flag("--allow-debug", options.allowDebug, "Obey the developer commands, with which anyone can cheat");
    bool countWaits = false;
    program.add_flag("--count-round-trips", countWaits,
                     "On stopping, print how often each kind of request waited for the database");
    try {
        program.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // A request for help also arrives here as a ParseError; exit prints the fitting text and
        // returns the status, which is 0 for help.
        return program.exit(error);
    }
    options.dataFolder = dataFolder;

    // Blocked before the server's threads start, which inherit the mask, so that only sigwait sees them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    zorvers::server::Server server(options);
    fmt::print("Listening on {}: game port {}, route port {}\n", options.address, server.Port(), server.HttpPort());
    // Into a pipe or a file, stdout is buffered in blocks, and the line would stay unseen while
    // sigwait sleeps. Whoever asked for port 0 learns the real port from it.
    std::fflush(stdout);
    int received = 0;
    sigwait(&stopSignals, &received);
    if (countWaits) fmt::print("{}", server.WaitsReport());
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "zorvers-server: {}\n", error.what());
    return 1;
}
