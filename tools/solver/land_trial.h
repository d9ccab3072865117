#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/base/math.h"
#include "playtest/playtest.h"
#include "solver/inputs.h"

namespace zorvers::solver {

/// `Start` is the land of every new player, which the tutorial arms with a saw.
enum class LandKind { Single, Bot, Start };

/// What a proof needs to know of a land file.
struct LandFacts {
    std::filesystem::path file;
    LandKind kind = LandKind::Single;
    int id = 0;
    /// The land file's own time: a proven run must be this quick.
    int seconds = 0;
    /// The player level whose health an attacker brings: see docs/lands.md.
    int attackerLevel = 1;
    /// The land's barrels, which mark the way that its author meant.
    std::vector<Vec2> waypoints;

    /// Throws std::runtime_error if the file lacks a field.
    static LandFacts Read(const std::filesystem::path& file);
    std::filesystem::path Beside(const char* extension) const;
};

/// How one run went.
struct Outcome {
    bool reachedBank = false;
    bool died = false;
    /// From the first frame of the run to the bank, or to the end of the try.
    int frames = 0;
    int health = 0, fullHealth = 0;
    /// Waypoints passed, with the fraction of the way to the next one.
    float progress = 0;
    int progressFrame = 0;
    /// The first frame that cost health, or -1, and every frame that did.
    int firstHitFrame = -1;
    std::vector<int> hitFrames;
    Inputs keys;
    /// Points of the run in the way that the game samples a path, and the ghost's packed recording.
    std::vector<Vec2> path;
    std::string ghost;

    float Seconds() const { return static_cast<float>(frames) * Playtest::kFrameSeconds; }
};

/// Gives the keys of a frame of the run.
using Pilot = std::function<Keys(int frame)>;

/// The real game and its local server, with a veteran player who may attack the land. Each play enters the land anew,
/// from the same state, so that the same keys always give the same run.
class Trial {
public:
    explicit Trial(LandFacts facts);

    /// Ends the try once the hero has made no progress for `patience` frames.
    Outcome Play(const Pilot& pilot, int maxFrames, int patience);
    Outcome Replay(const Inputs& inputs);

    const LandFacts& Land() const { return land; }
    /// Called after every frame of a run, with the frame's number.
    void Watch(std::function<void(int frame, Playtest& game)> watcher) { watch = std::move(watcher); }

private:
    void Enter();

    LandFacts land;
    Playtest game;
    /// The player whose land is attacked, where it is not the server's own.
    int defender = 0;
    std::function<void(int, Playtest&)> watch;
};

}  // namespace zorvers::solver
