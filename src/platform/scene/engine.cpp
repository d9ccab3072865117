/*
 * Drives one run of the game: the constructor resets the shared clock, random stream and
 * registered statics, Frame advances time and walks the phases in order, and the destructor
 * unloads the scenes before the shutdown tasks. Options and the quit flag are shared by the whole
 * process, so two engines would overwrite each other's state.
 */
#include "platform/scene/engine.h"

#include <array>
#include <chrono>

#include "platform/base/random.h"
#include "platform/scene/lifecycle.h"
#include "platform/scene/scenes.h"
#include "platform/scene/scheduler.h"
#include "platform/scene/time.h"

namespace zorvers {
namespace {

using Tasks = std::vector<std::function<void()>>;

// A static inside the function exists on first use, so constants in other source files can
// register tasks before main, whatever their order. The array's size relies on Shutdown being the
// last phase.
Tasks& TasksOf(Phase phase) {
    static std::array<Tasks, static_cast<std::size_t>(Phase::Shutdown) + 1> tasks;
    return tasks[static_cast<std::size_t>(phase)];
}

Tasks& Resets() {
    static Tasks resets;
    return resets;
}

EngineOptions current;
bool quitRequested = false;

}  // namespace

EngineTask::EngineTask(Phase phase, std::function<void()> run) { TasksOf(phase).push_back(std::move(run)); }

void ResetAtLaunch::Register(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

std::int64_t Time::UtcMillis() {
    using namespace std::chrono;
    if (current.utcMillis) return current.utcMillis();
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

Engine::Engine(EngineOptions options) {
    current = std::move(options);
    quitRequested = false;
    Random() = RandomStream{current.seed};
    Time::scale = 1;
    Time::now = Time::fixedNow = Time::realNow = Time::sceneLoaded = 0;
    Time::delta = Time::realDelta = 0;
    Time::frameCount = 0;
    // Statics are back at their first values before a launch task can read them.
    for (const auto& reset : Resets()) reset();
    Run(Phase::Launch);
}

Engine::~Engine() {
    // Listeners hear of the end while the scenes' objects still exist.
    quitting();
    Scenes::Unload(true);
    Run(Phase::Shutdown);
    current = {};
}

void Engine::Frame(float seconds, bool draw) {
    ++Time::frameCount;
    // A frame longer than the limit counts as the limit, so both game time and real time fall
    // behind the clock instead of jumping.
    Time::realDelta = std::min(seconds, Time::kLongestFrame);
    Time::delta = Time::realDelta * Time::scale;
    Time::realNow += Time::realDelta;
    Time::now += Time::delta;

    Lifecycle::RunStarts();
    Run(Phase::Input);
    Run(Phase::PointerEvents);
    Run(Phase::Pump);
    RunFixedSteps();
    Lifecycle::RunUpdates();
    Scheduler::AfterUpdate();
    Lifecycle::RunStarts();
    Run(Phase::Timeline);
    Run(Phase::Animation);
    Lifecycle::RunLateUpdates();
    Lifecycle::RunStarts();
    Run(Phase::Interpolation);
    Run(Phase::Effects);
    Run(Phase::Layout);
    if (draw) Run(Phase::Draw);
    Scheduler::AfterDraw();
    // Freeing waits until no component callback is running, and comes before a requested scene
    // loads.
    Lifecycle::FreeDestroyed();
    Scenes::LoadRequested();
    Run(Phase::FrameEnd);
}

void Engine::RunFixedSteps() {
    Time::inFixedStep = true;
    // With a step of 0.02, say, and fixedNow at 0, a now of 0.05 gives two steps and leaves 0.01
    // for later frames. The small tolerance keeps rounding from postponing a step that is just
    // due.
    while (Time::fixedNow + Time::kFixedStep <= Time::now + 1e-6) {
        Time::fixedNow += Time::kFixedStep;
        Lifecycle::RunFixedUpdates();
        Run(Phase::Physics);
        Scheduler::AfterFixedStep();
    }
    Time::inFixedStep = false;
}

void Engine::Run(Phase phase) {
    for (const auto& task : TasksOf(phase)) Guarded(nullptr, task);
}

bool Engine::IsHeadless() { return current.headless; }
Vec2 Engine::ScreenSize() { return current.screenSize; }
void Engine::SetScreenSize(Vec2 pixels) { current.screenSize = glm::max(pixels, Vec2{1}); }
void Engine::Quit() { quitRequested = true; }
bool Engine::QuitRequested() { return quitRequested; }

}  // namespace zorvers
