#pragma once

#include <cstdint>
#include <functional>

#include "platform/base/math.h"
#include "platform/scene/event.h"

namespace zorvers {

/// The moments at which the engine's own tasks run, in their order.
enum class Phase {
    Launch,
    Input,
    PointerEvents,
    /// Outside services hand over their results.
    Pump,
    /// Once for each fixed step, after the components' fixed updates.
    Physics,
    /// After the updates, delayed calls and routines.
    Timeline,
    Animation,
    /// After the late updates. From here to the frame's end, bodies stand where they are drawn.
    Interpolation,
    /// Particles and sound.
    Effects,
    Layout,
    /// Only in frames that are drawn.
    Draw,
    FrameEnd,
    /// After every object has ended.
    Shutdown,
};

/// Registers a task of the engine. Define one as a constant in the file that owns the work.
struct EngineTask {
    EngineTask(Phase phase, std::function<void()> run);
};

/// Puts static variables back to their first values at every launch, because tests and the playtest tool restart the
/// game inside one process. Every static that the game changes needs this, except a Ref or an Event:
/// `const ResetAtLaunch statics{Castle::isModalShow, Castle::SelectedRoom};`
struct ResetAtLaunch {
    template <class... T>
    explicit ResetAtLaunch(T&... variables) {
        (Register([&variables, first = variables] { variables = first; }), ...);
    }

private:
    static void Register(std::function<void()> reset);
};

struct EngineOptions {
    /// No window and no sound device, and nothing is opened outside the program.
    bool headless = true;
    Vec2 screenSize{1280, 720};
    std::uint64_t seed = 1;
    /// The device's clock. Empty: the machine's.
    std::function<std::int64_t()> utcMillis;
};

/// One run of the application, from launch to shutdown. There is one at a time.
class Engine {
public:
    /// True when the application goes to the background, false when it returns.
    static inline Event<bool> paused;
    static inline Event<> quitting;

    explicit Engine(EngineOptions options = {});
    Engine(const Engine&) = delete;
    ~Engine();

    /// Runs one frame that comes `seconds` after the last.
    void Frame(float seconds, bool draw = false);

    static bool IsHeadless();
    /// In pixels, with the origin at the bottom left.
    static Vec2 ScreenSize();
    static void SetScreenSize(Vec2 pixels);
    static void Quit();
    static bool QuitRequested();
    static void Run(Phase phase);

private:
    static void RunFixedSteps();
};

}  // namespace zorvers
