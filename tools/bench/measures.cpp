/*
 * Turns the benchmark's collected durations, the POSIX processor clocks and the kernel's account
 * of this process's memory into figures, and prints them as a table with aligned columns.
 */
#include "bench/measures.h"

#include <fmt/format.h>

#include <time.h>  // NOLINT(modernize-deprecated-headers): clock_gettime and its clocks are POSIX, not C++

#include <algorithm>
#include <fstream>
#include <numeric>

namespace zorvers::bench {
namespace {

// Finds a line such as "VmRSS: 51200 kB" and divides by 1024, here giving 50 MiB; stod skips the
// blanks and stops at the unit. Without a matching line the result is 0.
double StatusMiB(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field + ":")) return std::stod(line.substr(field.size() + 1)) / 1024;
    }
    return 0;
}

}  // namespace

double Samples::Mean() const {
    return values.empty() ? 0 : std::accumulate(values.begin(), values.end(), 0.0) / values.size();
}

// Takes the nearest rank without interpolating: 0.5 of 3 samples gives ceil(1.5) = 2, the second
// smallest. The clamp lifts a share of 0 to the first rank.
double Samples::Quantile(double share) const {
    if (values.empty()) return 0;
    std::vector<double> sorted = values;
    std::ranges::sort(sorted);
    const auto at = static_cast<std::size_t>(std::ceil(share * sorted.size()));
    return sorted[std::clamp<std::size_t>(at, 1, sorted.size()) - 1];
}

double Samples::ShareWithin(double limit) const {
    if (values.empty()) return 0;
    return static_cast<double>(std::ranges::count_if(values, [&](double value) { return value <= limit; })) /
           values.size();
}

// Both readings of a difference must come from the same thread, since the first clock counts the
// caller alone.
CpuTimes CpuTimes::Now() {
    const auto millis = [](clockid_t clock) {
        timespec time{};
        clock_gettime(clock, &time);
        return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
    };
    return {millis(CLOCK_THREAD_CPUTIME_ID), millis(CLOCK_PROCESS_CPUTIME_ID)};
}

double ResidentMiB() { return StatusMiB("VmRSS"); }
double PeakResidentMiB() { return StatusMiB("VmHWM"); }

void PrintTable(const std::vector<Row>& rows) {
    // Starts from the lengths of the three headings, so that short rows cannot make a column
    // narrower than its title.
    std::size_t widths[3] = {7, 6, 8};
    for (const Row& row : rows) {
        widths[0] = std::max(widths[0], row.measure.size());
        widths[1] = std::max(widths[1], row.target.size());
        widths[2] = std::max(widths[2], row.measured.size());
    }
    fmt::print("| {:<{}} | {:<{}} | {:<{}} | met |\n", "Measure", widths[0], "Target", widths[1], "Measured",
               widths[2]);
    fmt::print("|{:-<{}}|{:-<{}}|{:-<{}}|-----|\n", "", widths[0] + 2, "", widths[1] + 2, "", widths[2] + 2);
    for (const Row& row : rows) {
        fmt::print("| {:<{}} | {:<{}} | {:<{}} | {:<3} |\n", row.measure, widths[0], row.target, widths[1],
                   row.measured, widths[2],
                   !row.met   ? ""
                   : *row.met ? "yes"
                              : "NO");
    }
}

}  // namespace zorvers::bench
