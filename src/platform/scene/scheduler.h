#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/scene/ref.h"
#include "platform/scene/routine.h"

namespace zorvers {

/// Holds the delayed calls and routines. The game reaches it through Component.
class Scheduler {
public:
    /// An `interval` of 0 calls once.
    static void Call(Ref<Entity> owner, std::string name, float delay, float interval, std::function<void()> call);
    static void CancelCalls(const Entity& owner, std::optional<std::string_view> name);
    static bool IsCallPending(const Entity& owner, std::string_view name);

    static RoutineId Start(Ref<Entity> owner, Routine routine);
    static void Stop(const Entity& owner, std::optional<RoutineId> id);

    static void AfterFixedStep();
    static void AfterUpdate();
    static void AfterDraw();
    /// Frees what has ended. No callback may be running.
    static void Sweep();

private:
    struct RunningRoutine;
    static void Resume(RunningRoutine& running);
    static void ResumeWhere(bool (*isDue)(const RunningRoutine&));
    static std::vector<std::unique_ptr<RunningRoutine>> routines;
};

}  // namespace zorvers
