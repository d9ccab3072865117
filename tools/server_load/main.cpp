#include <fmt/format.h>
#include <sys/resource.h>

#include <cstdlib>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <filesystem>
#include <optional>

#include <fstream>
#include <future>
#include <thread>

#include "crowd.h"
#include "hostile.h"
#include "server/server.h"

namespace {

using namespace zorvers;

constexpr long kTargetMicros = 20000;
/// Above the road's season mark, and the season's length in settings.json.
constexpr int kSeasonCups = 5000;
constexpr std::int64_t kSeasonSeconds = 2419200;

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

std::uintmax_t FolderBytes(const std::filesystem::path& folder) {
    std::uintmax_t bytes = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) bytes += entry.file_size();
    }
    return bytes;
}

/// The resident memory of this process, in kilobytes.
long ResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;) {
        if (word == "VmRSS:") {
            long kilobytes = 0;
            status >> kilobytes;
            return kilobytes;
        }
    }
    return 0;
}

void Report(const load::HostileReport& report) {
    fmt::print("\nThe hostile client:\n");
    for (const auto& [step, count] : report.tries) fmt::print("  tried {:>7}  {}\n", count, step);
    for (const auto& [outcome, count] : report.outcomes) fmt::print("  {:>13}  {}\n", count, outcome);
}

}  // namespace

int main(int argc, char** argv) try {
    load::Settings settings;
    std::optional<int> port;
    int offline = 100;
    long seconds = 60, thinkMin = 300, thinkMax = 1500, ramp = 10;
    std::string dataFolder;
    bool hostile = false;
    int seasonAccounts = 0;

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
    std::string database;
    program.add_option("--database", database,
                       "For the server started inside: a postgresql:// URL of a database to keep the game in instead "
                       "of the data folder");
    program.add_flag("--hostile", hostile,
                     "Adds one hostile client that does at once, as fast as it is let, all that the server must bear");
    std::vector<std::string> hostileSteps;
    program
        .add_option("--hostile-steps", hostileSteps,
                    "With --hostile, only these of its steps, so that each one's cost can be seen alone")
        ->delimiter(',')
        ->check(CLI::IsMember(load::HostileSteps()));
    program
        .add_option("--season-accounts", seasonAccounts,
                    "Accounts above the season's mark, whose season the server started inside ends halfway")
        ->check(CLI::NonNegativeNumber);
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
        embedded.emplace(server::Options{.dataFolder = dataFolder, .database = database});
        settings.port = embedded->Port();
        if (!ownFolder) fmt::print("Server started in {}\n", dataFolder);
    }
    constexpr int kHostileAccounts = 8;
    const auto accounts = load::SignUp(settings, settings.players + std::max(offline, 1) + kHostileAccounts);
    if (embedded) {
        for (const auto& account : accounts) embedded->MakeVeteran(account.username);
    }
    for (int i = 0; embedded && i < seasonAccounts; ++i) {
        embedded->SetCups(embedded->CreateAccount().username, kSeasonCups);
    }
    std::future<void> seasonEnd;
    if (embedded && seasonAccounts > 0) {
        seasonEnd = std::async(std::launch::async, [&] {
            std::this_thread::sleep_for(settings.duration / 2);
            const std::int64_t length = std::int64_t{1000} * kSeasonSeconds;
            embedded->AdvanceClock(
                std::chrono::milliseconds((embedded->Now() / length + 1) * length - embedded->Now()));
            fmt::print("The season ended for {} accounts\n", seasonAccounts);
        });
    }
    fmt::print("{} accounts signed up; playing for {} s\n", accounts.size(), seconds);
    std::fflush(stdout);
    const std::uintmax_t diskBefore = embedded ? FolderBytes(dataFolder) : 0;
    const long memoryBefore = ResidentKilobytes();
    std::future<load::HostileReport> attack;
    if (hostile) {
        const std::vector<load::Credentials> own(accounts.end() - kHostileAccounts, accounts.end());
        attack = std::async(std::launch::async, [&, own] {
            return load::PlayHostile(settings, own, accounts.at(settings.players),
                                     {hostileSteps.begin(), hostileSteps.end()});
        });
    }
    load::Timings timings = load::Play(settings, accounts);
    Report(timings, settings);
    if (hostile) Report(attack.get());
    if (embedded) {
        fmt::print("\nThe data folder grew by {:.1f} MB; this process's resident memory by {:.1f} MB (to {:.1f} MB)\n",
                   static_cast<double>(FolderBytes(dataFolder) - diskBefore) / 1e6,
                   static_cast<double>(ResidentKilobytes() - memoryBefore) / 1e3,
                   static_cast<double>(ResidentKilobytes()) / 1e3);
    }
    embedded.reset();
    if (ownFolder) std::filesystem::remove_all(dataFolder);
    return timings.lostConnections == 0 ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "zorvers-server-load: {}\n", error.what());
    return 1;
}
