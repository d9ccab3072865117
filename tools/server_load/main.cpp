#include <fmt/format.h>
#include <sys/resource.h>

#include <cstdlib>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <filesystem>
#include <optional>

#include "crowd.h"
#include "server/server.h"

namespace {

using namespace zorvers;

constexpr long kTargetMicros = 20000;

double Millis(long micros) { return static_cast<double>(micros) / 1000; }

long Quantile(std::vector<long>& spans, double share) {
    std::ranges::sort(spans);
    return spans[std::min(spans.size() - 1, static_cast<std::size_t>(share * static_cast<double>(spans.size())))];
}

void Report(load::Timings& timings, const load::Settings& settings) {
    std::vector<long> all;
    fmt::print("{:<26} {:>7} {:>9} {:>9} {:>9}\n", "request", "replies", "p50 ms", "p99 ms", "max ms");
    for (auto& [name, spans] : timings.byRequest) {
        all.insert(all.end(), spans.begin(), spans.end());
        const long median = Quantile(spans, 0.5), slow = Quantile(spans, 0.99);
        fmt::print("{:<26} {:>7} {:>9.2f} {:>9.2f} {:>9.2f}\n", name, spans.size(), Millis(median), Millis(slow),
                   Millis(spans.back()));
    }
    if (all.empty()) return fmt::print("no replies\n");
    const auto fast = std::ranges::count_if(all, [](long span) { return span <= kTargetMicros; });
    const long median = Quantile(all, 0.5), slow = Quantile(all, 0.99);
    fmt::print("\n{} players, {} replies in {} s ({:.0f} a second), {} connections lost\n", settings.players,
               all.size(), settings.duration.count(),
               static_cast<double>(all.size()) / static_cast<double>(settings.duration.count()),
               timings.lostConnections);
    for (const auto& [phrase, count] : timings.refusals) fmt::print("refused {} times: {}\n", count, phrase);
    fmt::print("p50 {:.2f} ms, p99 {:.2f} ms, max {:.2f} ms; {:.2f} % within 20 ms\n", Millis(median), Millis(slow),
               Millis(all.back()), 100.0 * static_cast<double>(fast) / static_cast<double>(all.size()));
}

}  // namespace

int main(int argc, char** argv) try {
    load::Settings settings;
    std::optional<int> port;
    int offline = 100;
    long seconds = 60, thinkMin = 300, thinkMax = 1500, ramp = 10;
    std::string dataFolder;

    CLI::App program("Connects many players to a game server at once and times its replies");
    program.option_defaults()->always_capture_default();
    program.add_option("--players", settings.players, "Players connected at once")->check(CLI::Range(1, 20000));
    program.add_option("--offline", offline, "Further players who are not connected, and whose lands can be attacked")
        ->check(CLI::NonNegativeNumber);
    program.add_option("--seconds", seconds, "How long they play")->check(CLI::PositiveNumber);
    program.add_option("--ramp", ramp, "The seconds over which the players log in, one after another")
        ->check(CLI::NonNegativeNumber);
    program.add_option("--think-min", thinkMin, "The shortest pause between a reply and the next request, in ms");
    program.add_option("--think-max", thinkMax, "The longest pause");
    program.add_option("--host", settings.host, "The server to load, with --port");
    program.add_option("--port", port,
                       "The game port of a running server, which must allow the developer commands; without it, a "
                       "server is started inside this program");
    program.add_option("--data-dir", dataFolder, "For the server started inside; a new temporary folder if absent");
    CLI11_PARSE(program, argc, argv);
    // Each player holds a connection, and so does the embedded server for each of them.
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
    settings.duration = std::chrono::seconds(seconds);
    settings.ramp = std::chrono::seconds(std::min(ramp, seconds));
    settings.thinkMin = std::chrono::milliseconds(thinkMin);
    settings.thinkMax = std::chrono::milliseconds(std::max(thinkMin, thinkMax));

    std::optional<server::Server> embedded;
    bool ownFolder = false;
    if (port) {
        settings.port = *port;
        settings.debugVeteran = true;
    } else {
        if (dataFolder.empty()) {
            std::string pattern = (std::filesystem::temp_directory_path() / "zorvers-load-XXXXXX").string();
            dataFolder = mkdtemp(pattern.data());
            ownFolder = true;
        }
        embedded.emplace(server::Options{.dataFolder = dataFolder});
        settings.port = embedded->Port();
        if (!ownFolder) fmt::print("Server started in {}\n", dataFolder);
    }
    const auto accounts = load::SignUp(settings, settings.players + offline);
    if (embedded) {
        for (const auto& account : accounts) embedded->MakeVeteran(account.username);
    }
    fmt::print("{} accounts signed up; playing for {} s\n", accounts.size(), seconds);
    std::fflush(stdout);
    load::Timings timings = load::Play(settings, accounts);
    Report(timings, settings);
    embedded.reset();
    if (ownFolder) std::filesystem::remove_all(dataFolder);
    return timings.lostConnections == 0 ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "zorvers-server-load: {}\n", error.what());
    return 1;
}
