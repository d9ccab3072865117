#pragma once

#include <span>

// What a recorded run must look like for both ends to believe it. The client records the hero ten times a second;
// the server pays only for a run that it could have been.
namespace zorvers::rules {

inline constexpr float kSampleSeconds = 0.1f;
inline constexpr float kGateX = -54, kGateFloorY = -10;
/// The run is won from here on.
inline constexpr float kBankTriggerX = 53;
inline constexpr float kDeadZoneTopY = -19;
/// Where every run begins.
inline constexpr float kEntryX = -51.5f, kEntryY = kGateFloorY;
/// How near a run must come to a point to count as there: at its start, at the bank and at each barrel. A sample can
/// lie a step short of the bank's trigger.
inline constexpr float kReach = 3;
/// The farthest that the hero moves between two samples, carried by a spring or a chain included: about twice what
/// the fastest stored runs show.
inline constexpr float kMaxStepX = 2.5f, kMaxStepY = 5;
/// Each fall into the dead zone costs health, so a run survives only a few.
inline constexpr int kMostRespawns = 32;
/// A run is timed by its samples, and the last one may fall either side of the end.
inline constexpr float kSlackSeconds = 2;

struct RunSample {
    float x = 0, y = 0;
};

enum class RunFault { None, Empty, NotFromGate, NotToBank, TooFast, TooLong, MissesBarrel };

/// The seconds that a run of so many samples lasts.
inline constexpr float RunSeconds(std::size_t samples) { return static_cast<float>(samples) * kSampleSeconds; }

/// Checks a run that ends at the bank or not. A jump that no hero can make is allowed only back to where the run has
/// been already, after a fall into the dead zone. `mostSeconds` is the time that the run had.
RunFault CheckRun(std::span<const RunSample> samples, bool reachedBank, float mostSeconds);
/// Whether some sample of the run lies near `point`.
bool Passes(std::span<const RunSample> samples, RunSample point);
/// The shortest time in which any run can cross from the gate to the bank.
float FastestCrossingSeconds();

const char* Describe(RunFault fault);

}  // namespace zorvers::rules
