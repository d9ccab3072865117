#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace zorvers::bench {

using Clock = std::chrono::steady_clock;

inline double MillisSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// Durations in milliseconds.
struct Samples {
    std::vector<double> values;

    void Add(double value) { values.push_back(value); }
    double Mean() const;
    /// The value that `share` of the samples do not exceed.
    double Quantile(double share) const;
    double Max() const { return Quantile(1); }
    double ShareWithin(double limit) const;
};

/// Processor time in milliseconds since some point, of the calling thread and of the whole program.
struct CpuTimes {
    double thread = 0, process = 0;

    static CpuTimes Now();
    CpuTimes operator-(const CpuTimes& since) const { return {thread - since.thread, process - since.process}; }
};

/// Resident memory of this process in MiB: now, and the most it has held.
double ResidentMiB();
double PeakResidentMiB();

/// One row of the printed table.
struct Row {
    std::string measure, target, measured;
    /// False where the measure falls short of its target; none where it has no target.
    std::optional<bool> met;
};

void PrintTable(const std::vector<Row>& rows);

/// Spawns this program to start the game in a window of the offscreen video driver, and returns the milliseconds from
/// the spawning to the end of the first drawn frame, or a negative number when that child failed.
double LaunchToFirstFrame(const char* self);
/// The child's side: runs the game and reports its first frame. Returns the exit status.
int RunLaunchChild(const std::string& spawnedAtNanos);

}  // namespace zorvers::bench
