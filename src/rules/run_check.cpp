/*
 * Judges whether a list of hero positions could be a real run. CheckRun tests the start, the
 * length, every step and then, if asked, the end, and returns the first fault that it meets. Near
 * supplies the tolerance for the start and, through Passes, for respawn points.
 */
#include "rules/run_check.h"

#include <cmath>

namespace zorvers::rules {
namespace {

bool Near(RunSample a, RunSample b) { return std::hypot(a.x - b.x, a.y - b.y) <= kReach; }

}  // namespace

bool Passes(std::span<const RunSample> samples, RunSample point) {
    for (const RunSample& sample : samples) {
        if (Near(sample, point)) return true;
    }
    return false;
}

float FastestCrossingSeconds() {
    // The reach is taken off at both ends: 50 - (-48.5) = 98.5 units, which at 2.5 a sample takes
    // about 3.94 seconds.
    const float distance = kBankTriggerX - kReach - (kEntryX + kReach);
    return distance / kMaxStepX * kSampleSeconds;
}

RunFault CheckRun(std::span<const RunSample> samples, bool reachedBank, float mostSeconds) {
    if (samples.empty()) return RunFault::Empty;
    if (!Near(samples.front(), {kEntryX, kEntryY})) return RunFault::NotFromGate;
    if (RunSeconds(samples.size()) > mostSeconds + kSlackSeconds) return RunFault::TooLong;
    int respawns = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        const RunSample from = samples[i - 1], to = samples[i];
        if (std::abs(to.x - from.x) <= kMaxStepX && std::abs(to.y - from.y) <= kMaxStepY) continue;
        // A long step passes only from below y = -16 and to a place near a sample before `from`.
        // The count rises only for such low starts, so the 33rd is refused.
        const bool respawned =
            from.y < kDeadZoneTopY + kReach && ++respawns <= kMostRespawns && Passes(samples.first(i - 1), to);
        if (!respawned) return RunFault::TooFast;
    }
    if (reachedBank && samples.back().x < kBankTriggerX - kReach) return RunFault::NotToBank;
    return RunFault::None;
}

const char* Describe(RunFault fault) {
    switch (fault) {
        case RunFault::None: return "sound";
        case RunFault::Empty: return "no samples";
        case RunFault::NotFromGate: return "it does not begin at the gate";
        case RunFault::NotToBank: return "it does not end at the bank";
        case RunFault::TooFast: return "the hero moves faster than he can";
        case RunFault::TooLong: return "it lasts longer than the time allowed";
        case RunFault::MissesBarrel: return "a barrel lies off the run";
    }
    return "unknown";
}

}  // namespace zorvers::rules
