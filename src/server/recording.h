#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/run_check.h"

namespace zorvers::server {

/// The hero's way through a land, as a client recorded and packed it.
struct RecordedRun {
    std::vector<rules::RunSample> samples;
    /// The attacker died instead of reaching the bank.
    bool died = false;
};

/// Unpacks an attack's or a validation's recording, or gives none if it is not one. Bounded in what it spends: a
/// recording longer than any land allows is not unpacked.
std::optional<RecordedRun> UnpackRun(std::string_view packed);
/// Packs the samples as a client packs a run, for tools and tests that play without the game.
std::string PackRun(const RecordedRun& run);
/// A run from the gate to the bank along the floor, at the pace of a hero who runs without stopping.
RecordedRun StraightRun(bool died = false);
/// The time that the run lasts.
std::chrono::milliseconds Lasting(const RecordedRun& run);

}  // namespace zorvers::server
