#include <fmt/format.h>
#include <cstdlib>

#include <cstdio>
#include <filesystem>

#include "app/scenes.h"
#include "bench/measures.h"
#include "platform/render/gl.h"
#include "platform/render/window.h"
#include "platform/scene/engine.h"
#include "platform/scene/scenes.h"
#include "platform/services/settings.h"
#include "platform/storage/profile.h"
#include "playtest/playtest.h"

namespace zorvers::bench {
namespace {

constexpr const char* kTitleScene = "Menu";

std::int64_t NowNanos() { return Clock::now().time_since_epoch().count(); }

bool inLaunchChild = false;
std::int64_t spawnedAt = 0;
std::string sceneAtLastEnd;

/// A child that has not shown the title by then never will, and counts as failed.
constexpr std::int64_t kLaunchPatienceNanos = 60'000'000'000;

/// Ends the child after the first frame that drew the title screen, once the picture is finished.
void AfterFrame() {
    if (!inLaunchChild) return;
    if (NowNanos() - spawnedAt > kLaunchPatienceNanos) {
        fmt::print(stderr, "the title never showed; the last scene was '{}'\n", Scenes::Current());
        return Engine::Quit();
    }
    if (sceneAtLastEnd == kTitleScene) {
        glFinish();
        fmt::print("launch-ms {:.1f}\n", (NowNanos() - spawnedAt) / 1e6);
        std::fflush(stdout);
        inLaunchChild = false;
        Engine::Quit();
    }
    sceneAtLastEnd = Scenes::Current();
}

const EngineTask afterFrame{Phase::FrameEnd, AfterFrame};

}  // namespace

double LaunchToFirstFrame(const char* self) {
    namespace fs = std::filesystem;
    std::string home = fs::temp_directory_path() / "zorvers-bench-XXXXXX";
    if (!mkdtemp(home.data())) return -1;
    setenv("XDG_DATA_HOME", home.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const std::string command = fmt::format("'{}' --launch-child {}", self, NowNanos());
    FILE* child = popen(command.c_str(), "r");
    double millis = -1;
    if (child) {
        char line[256];
        while (std::fgets(line, sizeof line, child)) std::sscanf(line, "launch-ms %lf", &millis);
        if (pclose(child) != 0) millis = -1;
    }
    unsetenv("SDL_VIDEODRIVER");
    std::error_code ignored;
    fs::remove_all(home, ignored);
    return millis;
}

int RunLaunchChild(const std::string& spawnedAtNanos) {
    spawnedAt = std::stoll(spawnedAtNanos);
    inLaunchChild = true;
    // Nothing is reached outside this machine; the title screen does not wait for a server.
    Settings::Override("route_host", "127.0.0.1:1");
    Settings::Override("server_host", Playtest::kNoServerHost);
    Profile::Open(Profile::FolderFor("bench"));
    RunInWindow({.title = "Zorvers", .size = {1280, 720}}, LaunchGame);
    Profile::Close();
    return inLaunchChild ? 1 : 0;
}

}  // namespace zorvers::bench
