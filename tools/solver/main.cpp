// Finds and stores a run through each land named on the command line: docs/lands.md tells how.
#include <fmt/format.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>

#include "platform/render/camera.h"
#include "playtest/lip_hangs.h"
#include "solver/search.h"

namespace {

using namespace zorvers;
using namespace zorvers::solver;

std::string Numbers(const std::vector<Vec2>& points, float Vec2::*axis) {
    std::string text;
    for (const Vec2& point : points) text += fmt::format("{}\"{:.2f}\"", text.empty() ? "" : ", ", point.*axis);
    return text;
}

void Store(const LandFacts& land, const Outcome& run) {
    std::ofstream(land.Beside(".run.json")) << fmt::format(
        "{{\n  \"time\": {},\n  \"path\": {{\"xPos\": [{}], \"yPos\": [{}]}},\n  \"ghost_data\": \"{}\"\n}}\n",
        static_cast<int>(std::ceil(run.Seconds())), Numbers(run.path, &Vec2::x), Numbers(run.path, &Vec2::y),
        run.ghost);
}

/// How long the beginner may make no headway before its try ends.
constexpr int kBeginnerPatience = 600;

/// Three seconds of the run between two pictures.
constexpr int kShotFrames = 180;

/// Draws the whole land at once, seen from far enough back that the gate and the bank both fit, and puts the camera
/// back where the run had it.
void ShootWholeLand(Playtest& game, const std::filesystem::path& file) {
    Camera& camera = *Camera::Main();
    Object& eye = camera.Owner();
    const Vec3 position = eye.Position();
    const float fieldOfView = camera.fieldOfView;
    // From the gate to the bank, and the grid's full height.
    const float halfHeight = std::max(58 / camera.Aspect(), 17.f);
    camera.fieldOfView = 40;
    const float distance = halfHeight / std::tan(glm::radians(camera.fieldOfView / 2));
    eye.SetPosition({3, 0, -distance});
    game.Shot(file);
    eye.SetPosition(position);
    camera.fieldOfView = fieldOfView;
}

bool Proves(const LandFacts& land, const Outcome& run) {
    return run.reachedBank && run.frames <= land.seconds * 60 && !run.path.empty();
}

/// In a process of its own, as each test runs: a game that ran before in the same process can leave the physics in
/// another order, and a chain may then swing a little differently.
bool RecordApart(const std::filesystem::path& file) {
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    return std::system(fmt::format("'{}' --record '{}'", self, file.string()).c_str()) == 0;
}

/// How often the search starts again when the barrels of its run make the run play otherwise.
constexpr int kSearches = 4;

std::string Contents(const std::filesystem::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// Records the stored keys, and then again among the barrels that the first recording laid: the keys have settled when
/// they win both times and lay the same run.
bool Settles(const std::filesystem::path& file) {
    const auto run = std::filesystem::path(file).replace_extension(".run.json");
    if (!RecordApart(file)) return false;
    const std::string first = Contents(run);
    return RecordApart(file) && Contents(run) == first;
}

int Record(const std::filesystem::path& file, const std::filesystem::path& shots) {
    const LandFacts land = LandFacts::Read(file);
    Trial trial(land);
    LipHangs hangs;
    trial.Watch([&](int frame, Playtest& game) {
        hangs.Watch();
        if (shots.empty()) return;
        if (frame == 0) ShootWholeLand(game, shots / fmt::format("{}-land.png", file.stem().string()));
        if (frame % kShotFrames == 0) game.Shot(shots / fmt::format("{}-{:03d}.png", file.stem().string(), frame / 60));
    });
    const Outcome run = trial.Replay(ReadInputsFile(land.Beside(".inputs")));
    if (!Proves(land, run)) {
        fmt::print("{}: the stored keys reach progress {:.2f} in {:.1f} s, not the bank\n", file.string(), run.progress,
                   run.Seconds());
        return 1;
    }
    Store(land, run);
    fmt::print("{}: {:.1f} s of {}, health {}/{} (level {}), {} hangs under a lip\n", file.string(), run.Seconds(),
               land.seconds, run.health, run.fullHealth, land.attackerLevel, hangs.Total());
    return 0;
}

/// Lets the scout alone play each land, as a beginner who holds on and jumps at every edge, step and wall would, and
/// counts the times it hangs under a ledge's lip. Returns how many lands it hung on.
int CountHangs(const std::vector<std::filesystem::path>& files) {
    int landsWithHangs = 0;
    for (const auto& file : files) {
        const LandFacts land = LandFacts::Read(file);
        Trial trial(land);
        LipHangs hangs;
        trial.Watch([&](int, Playtest&) { hangs.Watch(); });
        auto scout = std::make_shared<Scout>();
        const Outcome run =
            trial.Play([scout](int) { return scout->Step(false); }, (land.seconds + 30) * 60, kBeginnerPatience);
        fmt::print("{}: {} hangs under a lip, {} at progress {:.2f} after {:.1f} s\n", file.string(), hangs.Total(),
                   run.reachedBank ? "bank" : (run.died ? "died" : "stopped"), run.progress, run.Seconds());
        if (hangs.Total() > 0) ++landsWithHangs;
    }
    return landsWithHangs;
}

}  // namespace

int main(int argc, char** argv) try {
    SearchOptions options;
    bool again = false, beginner = false;
    std::filesystem::path shots;
    std::vector<std::filesystem::path> files;
    for (int index = 1; index < argc; ++index) {
        const std::string word = argv[index];
        if (word == "--verbose") {
            options.verbose = true;
        } else if (word == "--again") {
            again = true;
        } else if (word == "--hangs") {
            beginner = true;
        } else if (word == "--spare" && index + 1 < argc) {
            options.spareHealth = std::stof(argv[++index]);
        } else if (word == "--beam" && index + 1 < argc) {
            options.beamWidth = std::stoi(argv[++index]);
        } else if (word == "--shots" && index + 1 < argc) {
            shots = argv[++index];
        } else if (word == "--record" && index + 1 < argc) {
            return Record(argv[index + 1], shots);
        } else if (word == "--help" || word.starts_with("-")) {
            fmt::print(
                "usage: zorvers-solver [--verbose] [--again] [--spare SHARE] [--beam N] LAND_FILE...\n"
                "       zorvers-solver [--shots FOLDER] --record LAND\n"
                "       zorvers-solver --hangs LAND_FILE...\n"
                "Finds keys that win each land, and writes them with the run beside the land.\n"
                "  --again          searches even where the stored keys still win\n"
                "  --spare SHARE    the share of the full health that a win should keep (0.25)\n"
                "  --beam N         how many of the best tries of a round the next one mends (2)\n"
                "  --record LAND    only replays the stored keys and writes the run\n"
                "  --hangs          lets the scout alone play each land and counts its hangs under a ledge's lip\n"
                "  --shots FOLDER   before --record: a picture of the whole land, and one every three seconds of the "
                "run\n");
            return word == "--help" ? 0 : 2;
        } else {
            files.emplace_back(word);
        }
    }
    if (beginner) return CountHangs(files) == 0 ? 0 : 1;
    int failures = 0;
    for (const auto& file : files) {
        const LandFacts land = LandFacts::Read(file);
        bool settled = !again && std::filesystem::exists(land.Beside(".inputs")) && Settles(file);
        // The barrels lie where the stored run went, and taking one draws on the numbers that steer the traps, so a
        // run found among the last run's barrels may play otherwise among its own. Searching again among these
        // settles it within a few tries, as the way hardly moves.
        for (int search = 0; !settled && search < kSearches; ++search) {
            std::optional<Outcome> found;
            {
                Trial trial(land);
                found = Solve(trial, options);
            }
            if (!found) break;
            std::ofstream(land.Beside(".inputs")) << WriteInputs(found->keys);
            settled = Settles(file);
        }
        if (!settled) {
            fmt::print("{}: NO RUN FOUND\n", file.string());
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
