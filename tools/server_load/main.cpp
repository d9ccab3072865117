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
constexpr long kSlowMicros = 50000;
/// Above the road's season mark, and the season's length in settings.json.
constexpr int kSeasonCups = 5000;
constexpr std::int64_t kSeasonSeconds = 2419200;

double Millis(long micros) { return static_cast<double>(micros) / 1000; }

long Quantile(std::vector<long>& spans, double share) {
    std::ranges::sort(spans);
    return spans[std::min(spans.size() - 1, static_cast<std::size_t>(share * static_cast<double>(spans.size())))];
}

double ShareWithin(const std::vector<long>& spans, long micros) {
    const auto fast = std::ranges::count_if(spans, [micros](long span) { return span <= micros; });
    return 100.0 * static_cast<double>(fast) / static_cast<double>(spans.size());
}

std::vector<long> AllSpans(const load::Timings& timings) {
    std::vector<long> all;
    for (const auto& [name, spans] : timings.byRequest) all.insert(all.end(), spans.begin(), spans.end());
    return all;
}

/// When the slow replies came: whether they were spread out or fell together, as a stall of the server would make them.
void ReportSlowSeconds(const load::Timings& timings) {
    if (timings.slowBySecond.empty()) return;
    const long first = timings.slowBySecond.begin()->first;
    std::vector<std::pair<long, int>> worst(timings.slowBySecond.begin(), timings.slowBySecond.end());
    std::ranges::sort(worst, [](const auto& a, const auto& b) { return a.second > b.second; });
    worst.resize(std::min<std::size_t>(worst.size(), 10));
    std::string seconds;
    for (const auto& [second, count] : worst) seconds += fmt::format(" {}s:{}", second - first, count);
    fmt::print(
        "replies over 50 ms in {} different seconds, the first at {} s of the steady clock; the most (second "
        "from that one: replies):{}\n",
        timings.slowBySecond.size(), first, seconds);
}

void Report(load::Timings& timings, const load::Settings& settings) {
    fmt::print("{:<26} {:>7} {:>9} {:>9} {:>9}\n", "request", "replies", "p50 ms", "p99 ms", "max ms");
    for (auto& [name, spans] : timings.byRequest) {
        const long median = Quantile(spans, 0.5), slow = Quantile(spans, 0.99);
        fmt::print("{:<26} {:>7} {:>9.2f} {:>9.2f} {:>9.2f}\n", name, spans.size(), Millis(median), Millis(slow),
                   Millis(spans.back()));
    }
    std::vector<long> all = AllSpans(timings);
    if (all.empty()) return fmt::print("no replies\n");
    const long median = Quantile(all, 0.5), slow = Quantile(all, 0.99);
    fmt::print("\n{} players, {} replies in {} s ({:.0f} a second), {} connections lost\n", settings.players,
               all.size(), settings.duration.count(),
               static_cast<double>(all.size()) / static_cast<double>(settings.duration.count()),
               timings.lostConnections);
    for (const auto& [phrase, count] : timings.refusals) fmt::print("refused {} times: {}\n", count, phrase);
    for (const auto& [cause, count] : timings.lostBy) fmt::print("lost {} times: {}\n", count, cause);
    fmt::print("p50 {:.2f} ms, p99 {:.2f} ms, max {:.2f} ms; {:.2f} % within 20 ms, {:.2f} % within 50 ms\n",
               Millis(median), Millis(slow), Millis(all.back()), ShareWithin(all, kTargetMicros),
               ShareWithin(all, kSlowMicros));
    ReportSlowSeconds(timings);
}

/// One line for each server process.
void Report(const std::vector<load::Timings>& byServer, const load::Settings& settings) {
    fmt::print("\n{:<22} {:>7} {:>8} {:>9} {:>9} {:>9} {:>8} {:>5}\n", "server", "players", "replies", "p50 ms",
               "p99 ms", "max ms", "<=20 ms", "lost");
    for (std::size_t server = 0; server < byServer.size(); ++server) {
        int players = 0;
        for (int player = 0; player < settings.players; ++player) players += load::ServerOf(settings, player) == server;
        std::vector<long> all = AllSpans(byServer[server]);
        const auto& address = settings.servers[server];
        const std::string name = fmt::format("{}:{}", address.host, address.port);
        if (all.empty()) {
            fmt::print("{:<22} {:>7} no replies\n", name, players);
            continue;
        }
        const long median = Quantile(all, 0.5), slow = Quantile(all, 0.99);
        fmt::print("{:<22} {:>7} {:>8} {:>9.2f} {:>9.2f} {:>9.2f} {:>7.2f}% {:>5}\n", name, players, all.size(),
                   Millis(median), Millis(slow), Millis(all.back()), ShareWithin(all, kTargetMicros),
                   byServer[server].lostConnections);
    }
}

/// "HOST:PORT,HOST:PORT,..."
std::vector<load::Address> ParseServers(const std::string& list) {
    std::vector<load::Address> servers;
    std::size_t start = 0;
    while (start <= list.size()) {
        const std::size_t end = std::min(list.find(',', start), list.size());
        const std::string item = list.substr(start, end - start);
        const std::size_t colon = item.rfind(':');
        if (colon == std::string::npos || colon == 0) throw std::runtime_error("not HOST:PORT: " + item);
        std::size_t used = 0;
        const int port = std::stoi(item.substr(colon + 1), &used);
        if (used != item.size() - colon - 1 || port <= 0 || port > 65535) {
            throw std::runtime_error("not HOST:PORT: " + item);
        }
        servers.push_back({item.substr(0, colon), port});
        start = end + 1;
    }
    return servers;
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

/// Of this process, its threads together.
double ProcessorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) {
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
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
    std::string host = "127.0.0.1", serverList;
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
    program.add_option("--threads", settings.threads, "Threads that wait on the players' connections")
        ->check(CLI::Range(1, 64));
    program.add_option("--seconds", seconds, "How long they play")->check(CLI::PositiveNumber);
    program.add_option("--ramp", ramp, "The seconds over which the players log in, one after another")
        ->check(CLI::NonNegativeNumber);
    program.add_option("--think-min", thinkMin, "The shortest pause between a reply and the next request, in ms");
    program.add_option("--think-max", thinkMax, "The longest pause");
    program.add_option("--host", host, "The server to load, with --port");
    auto* portOption = program.add_option(
        "--port", port,
        "The game port of a running server, which must allow the developer commands; without it or --servers, a "
        "server is started inside this program");
    program
        .add_option("--servers", serverList,
                    "HOST:PORT,HOST:PORT,...: running servers, each allowing the developer commands, that the players "
                    "are dealt out to in turn; each player signs up on the server it plays on")
        ->excludes(portOption);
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
    if (!serverList.empty()) {
        settings.servers = ParseServers(serverList);
        settings.debugVeteran = true;
    } else if (port) {
        settings.servers = {{host, *port}};
        settings.debugVeteran = true;
    } else {
        if (dataFolder.empty()) {
            std::string pattern = (std::filesystem::temp_directory_path() / "zorvers-load-XXXXXX").string();
            dataFolder = mkdtemp(pattern.data());
            ownFolder = true;
        }
        embedded.emplace(server::Options{.dataFolder = dataFolder, .database = database});
        settings.servers = {{"127.0.0.1", embedded->Port()}};
        if (!ownFolder) fmt::print("Server started in {}\n", dataFolder);
    }
    constexpr int kHostileAccounts = 8;
    // The players' and the offline accounts are dealt out like the players; the hostile client's are on the first.
    std::vector<std::size_t> homes;
    for (int player = 0; player < settings.players; ++player) homes.push_back(load::ServerOf(settings, player));
    for (int other = 0; other < std::max(offline, 1); ++other) homes.push_back(load::ServerOf(settings, other));
    homes.insert(homes.end(), kHostileAccounts, 0);
    const auto accounts = load::SignUp(settings, homes);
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
    const auto usedBefore = ProcessorSeconds();
    load::Crowd crowd = load::Play(settings, accounts);
    const double used = ProcessorSeconds() - usedBefore;
    load::Timings timings;
    for (const load::Timings& own : crowd.byServer) timings.Merge(load::Timings(own));
    Report(timings, settings);
    if (crowd.byServer.size() > 1) Report(crowd.byServer, settings);
    if (!crowd.lateness.empty()) {
        const long late = Quantile(crowd.lateness, 0.99);
        fmt::print(
            "This program: {:.0f} s of processor time on {} threads; its pauses ended late by p99 {:.2f} ms, max "
            "{:.2f} ms\n",
            used, settings.threads, Millis(late), Millis(crowd.lateness.back()));
    }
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
