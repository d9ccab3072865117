#pragma once

#include <optional>
#include <vector>

#include "playtest/beginner.h"
#include "solver/land_trial.h"

namespace zorvers::solver {

/// A stretch of the run in which the player's own keys replace the scout's, or the scout turns back.
struct Move {
    int start = 0, frames = 0;
    Keys keys;
    bool scoutBack = false;
};

/// Steers like a careful beginner, by the keys that the solver stores.
class Scout {
public:
    Keys Step(bool back);

private:
    Beginner beginner;
};

struct SearchOptions {
    int beamWidth = 2;
    int rounds = 14;
    /// The share of the full health that a run should keep.
    float spareHealth = 0.25f;
    bool verbose = false;
};

/// Searches for keys that take the hero to the bank within the land's time, alive, with the health of its attacker.
/// Every try is a real run of the land.
std::optional<Outcome> Solve(Trial& trial, const SearchOptions& options);

}  // namespace zorvers::solver
