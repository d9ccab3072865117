// Measures the game's speed and memory with software OpenGL at 1280x720, in the castle and on the most crowded land,
// and prints each measure beside its target. It is a benchmark: it exits 0 whether or not the targets are met.
#include <fmt/format.h>
#include <cstdlib>

#include <CLI/CLI.hpp>
#include <filesystem>
#include <functional>

#include "bench/measures.h"
#include "castle/castle.h"
#include "core/data/database.h"
#include "core/services/loading.h"
#include "platform/render/still_picture.h"
#include "platform/scene/engine.h"
#include "platform/scene/scenes.h"
#include "playtest/playtest.h"
#include "run/attack.h"
#include "run/player_manager.h"
#include "support/autopilot.h"

namespace zorvers::bench {
namespace {

constexpr double kFrameBudget = 1000.0 / 60;
/// Among the lands that ship, the one with the most things on its grid.
constexpr const char* kCrowdedLand = "Grumble";

struct Frames {
    Samples logic, whole;
    /// Processor time: of the game's own thread, and of every thread of the program (the drawing threads of a
    /// software device among them). Other programs on the machine sway it far less than they sway the wall clock,
    /// which also counts the time that the drawing threads wait for a core.
    Samples gameThread, allThreads;
    /// How many drew a camera's still models from its kept picture.
    std::size_t kept = 0;
};

/// Runs frames as fast as they go, each one with its game logic and physics and then its drawing.
Frames Measure(Playtest& game, int count, const std::function<void(int)>& beforeEach = {}) {
    Frames frames;
    for (int i = 0; i < count; ++i) {
        if (beforeEach) beforeEach(i);
        const CpuTimes cpu = CpuTimes::Now();
        const Clock::time_point start = Clock::now();
        game.Frame();
        frames.logic.Add(MillisSince(start));
        const std::size_t laid = StillPicture::laid;
        Engine::Run(Phase::Draw);
        frames.kept += StillPicture::laid != laid;
        frames.whole.Add(MillisSince(start));
        const CpuTimes spent = CpuTimes::Now() - cpu;
        frames.gameThread.Add(spent.thread);
        frames.allThreads.Add(spent.process);
    }
    return frames;
}

void AddFrameRows(std::vector<Row>& rows, const std::string& where, const Frames& frames) {
    const double fps = 1000 / frames.whole.Mean();
    const double within = frames.whole.ShareWithin(kFrameBudget);
    rows.push_back(
        {"frames per second, " + where, ">= 90; 99 % within 16.7 ms",
         fmt::format("{:.0f} fps; {:.1f} % within; p99 {:.1f} ms", fps, 100 * within, frames.whole.Quantile(0.99)),
         fps >= 90 && within >= 0.99});
    rows.push_back({"logic and physics per frame, " + where, "<= 0.5 ms",
                    fmt::format("mean {:.2f} ms, p99 {:.2f} ms", frames.logic.Mean(), frames.logic.Quantile(0.99)),
                    frames.logic.Mean() <= 0.5});
    rows.push_back(
        {"processor time per frame, " + where, "",
         fmt::format("game thread {:.2f} ms, all threads {:.2f} ms; {:.0f} % kept", frames.gameThread.Mean(),
                     frames.allThreads.Mean(),
                     100.0 * static_cast<double>(frames.kept) / static_cast<double>(frames.whole.values.size()))});
}

/// Sweeps the castle's camera rig over all that a player can pan to at one distance, in a figure that crosses the
/// middle and reaches every edge.
Frames PanCastle(Playtest& game, int count, float distance) {
    Castle& castle = *Castle::instance;
    const float along = (distance - castle.zoomMin) / (castle.zoomMax - castle.zoomMin);
    const Vec2 limit = Lerp(Vec2{castle.panLimitXWhenZoomIsMin, castle.panLimitYWhenZoomIsMin},
                            Vec2{castle.panLimitXWhenZoomIsMax, castle.panLimitYWhenZoomIsMax}, along);
    const Vec3 home = castle.cameraHolder->Position();
    const Frames frames = Measure(game, count, [&](int frame) {
        const float turn = 2 * kPi * static_cast<float>(frame) / static_cast<float>(count);
        castle.cameraHolder->SetPosition({limit.x * std::sin(turn), limit.y * std::sin(2 * turn), distance});
    });
    castle.cameraHolder->SetPosition(home);
    return frames;
}

void MeasureCastle(Playtest& game, int frameCount, std::vector<Row>& rows) {
    game.Wait(2);
    Measure(game, 60);
    AddFrameRows(rows, "castle", Measure(game, frameCount));
    const Castle& castle = *Castle::instance;
    AddFrameRows(rows, "castle, panned from afar", PanCastle(game, frameCount, castle.zoomMax));
    AddFrameRows(rows, "castle, panned close up", PanCastle(game, frameCount, castle.zoomMin));
    game.Wait(0.5f);
}

void ViewCrowdedLand(Playtest& game) {
    if (!game.SearchFor(kCrowdedLand, 41)) throw PlaytestError{fmt::format("{} never came up", kCrowdedLand)};
}

/// Frames that are not drawn, as a server or a test plays; how many seconds of game pass in one of the clock's.
double HeadlessSpeed(Playtest& game, int count) {
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < count; ++i) game.Frame();
    return count * Playtest::kFrameSeconds / (MillisSince(start) / 1000);
}

struct SceneChanges {
    /// The frame that built the scene, and the longest frame from the request until the scene shows.
    Samples builds, settling;
    double residentAfterFirst = 0, residentAfterLast = 0;
};

/// Goes between the castle and the player's own land in the editor, drawing every frame; the frame in which the
/// scene changed built it and drew it first.
SceneChanges ChangeScenes(Playtest& game, int count) {
    SceneChanges changes;
    for (int i = 0; i < count; ++i) {
        const std::string target = i % 2 ? "DefenseEditor" : "Castle";
        if (target == "DefenseEditor") Database::PlayerMode = PlayerMode::Edit;
        Loading::LoadScene(target);
        double longest = 0, slowest = 0;
        const auto arrived = [&] { return Scenes::Current() == target && !Loading::IsFaded(); };
        for (int frames = 0; !arrived(); ++frames) {
            if (frames > 20 * 60) throw PlaytestError{fmt::format("the scene {} never came", target)};
            const std::string before = Scenes::Current();
            const Clock::time_point start = Clock::now();
            game.Frame();
            Engine::Run(Phase::Draw);
            const double took = MillisSince(start);
            if (Scenes::Current() != before) longest = std::max(longest, took);
            slowest = std::max(slowest, took);
        }
        changes.settling.Add(slowest);
        changes.builds.Add(longest);
        game.Wait(0.5f);
        if (i == 9) changes.residentAfterFirst = ResidentMiB();
    }
    changes.residentAfterLast = ResidentMiB();
    return changes;
}

int Run(const char* self, int frameCount, int changeCount, bool castleOnly) {
    std::vector<Row> rows;
    if (castleOnly) {
        Playtest game{{.screenSize = {1280, 720}, .veteran = true}};
        MeasureCastle(game, frameCount, rows);
        PrintTable(rows);
        return 0;
    }
    Samples launches;
    for (int i = 0; i < 3; ++i) launches.Add(LaunchToFirstFrame(self));
    const double launch = launches.Quantile(0.5);
    rows.push_back({"launch to first frame (title)", "<= 0.45 s",
                    launch < 0 ? "failed" : fmt::format("{:.2f} s (median of 3)", launch / 1000),
                    launch >= 0 && launch <= 450});

    Playtest game{{.screenSize = {1280, 720}, .veteran = true}};
    MeasureCastle(game, frameCount, rows);

    ViewCrowdedLand(game);
    game.Wait(1);
    Measure(game, 60);
    AddFrameRows(rows, fmt::format("{}'s land, viewed", kCrowdedLand), Measure(game, frameCount));

    game.Tap("ViewMode/Attack Button");
    game.UntilTheRunStarts();
    Autopilot pilot;
    AddFrameRows(rows, fmt::format("{}'s land, attacked", kCrowdedLand), Measure(game, frameCount, [&](int) {
                     if (PlayerManager::CurrentSituation == PlayerSituation::Alive) pilot.Step();
                 }));
    pilot.LetGo();
    const double speed = HeadlessSpeed(game, 4 * frameCount);
    rows.push_back(
        {"headless play (attack, undrawn)", ">= 100x real time", fmt::format("{:.0f}x", speed), speed >= 100});

    const SceneChanges changes = ChangeScenes(game, changeCount);
    rows.push_back(
        {"building a scene (castle / own land)", "<= 100 ms",
         fmt::format("median {:.0f} ms, longest {:.0f} ms", changes.builds.Quantile(0.5), changes.builds.Max()),
         changes.builds.Max() <= 100});
    rows.push_back(
        {"longest frame while a scene changes", "<= 100 ms",
         fmt::format("median {:.0f} ms, longest {:.0f} ms", changes.settling.Quantile(0.5), changes.settling.Max()),
         changes.settling.Max() <= 100});
    const double peak = PeakResidentMiB();
    rows.push_back({"peak memory (game and its server)", "<= 190 MiB", fmt::format("{:.0f} MiB", peak), peak <= 190});
    const double growth = changes.residentAfterLast - changes.residentAfterFirst;
    rows.push_back({fmt::format("memory over {} scene changes", changeCount), "flat",
                    fmt::format("{:.0f} MiB after 10, {:.0f} MiB after {} ({:+.0f})", changes.residentAfterFirst,
                                changes.residentAfterLast, changeCount, growth),
                    growth <= 4});
    PrintTable(rows);
    fmt::print(
        "\nThe game's server runs inside this program, so the memory includes it. The server under 200 players "
        "is measured by zorvers-server-load.\n");
    return 0;
}

}  // namespace
}  // namespace zorvers::bench

int main(int count, char** arguments) try {
    if (count == 3 && std::string_view(arguments[1]) == "--launch-child")
        return zorvers::bench::RunLaunchChild(arguments[2]);
    int frames = 600, changes = 100;
    bool castleOnly = false;
    CLI::App program{"Measures the game's speed and memory with software OpenGL.", "zorvers-bench"};
    program.add_option("--frames", frames, "Frames measured in each place; 600 unless given")
        ->check(CLI::Range(60, 100000));
    program.add_option("--changes", changes, "Scene changes for the memory and building measures; 100 unless given")
        ->check(CLI::Range(10, 10000));
    program.add_flag("--castle", castleOnly, "Only the frames in the castle");
    CLI11_PARSE(program, count, arguments);
    // The drawing is measured as a machine without a graphics card draws: on eight cores of the processor.
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    setenv("LP_NUM_THREADS", "8", 0);
    const std::string self = std::filesystem::read_symlink("/proc/self/exe");
    return zorvers::bench::Run(self.c_str(), frames, changes, castleOnly);
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
