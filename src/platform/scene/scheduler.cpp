/*
 * Runs delayed calls and coroutines at fixed points of a frame. Call and Start add entries, the
 * After functions run those that are due, and cancelling or a destroyed owner merely stops an
 * entry from being pending. Sweep frees such entries later, so that one whose callback is still
 * running stays alive. Entries sit behind unique_ptr, so a callback may add more without moving
 * them.
 */
#include "platform/scene/scheduler.h"

#include "platform/scene/guard.h"
#include "platform/scene/time.h"

namespace zorvers {
namespace {

// Sums of frame times fall a hair short of round numbers, which would cost a whole frame.
constexpr double kTolerance = 1e-5;

struct DelayedCall {
    Ref<Entity> owner;
    std::string name;
    double due;
    float interval;
    std::function<void()> call;
    bool ended = false;

    bool Pending() const { return !ended && owner; }
};

std::vector<std::unique_ptr<DelayedCall>> calls;
RoutineId lastRoutineId = 0;

}  // namespace

struct Scheduler::RunningRoutine {
    Ref<Entity> owner;
    Routine routine;
    RoutineId id;
    Wait wait;
    double due = 0;
    std::int64_t waitingSince = 0;
    bool ended = false;

    bool Pending() const { return !ended && owner; }
};

std::vector<std::unique_ptr<Scheduler::RunningRoutine>> Scheduler::routines;

void Scheduler::Call(Ref<Entity> owner, std::string name, float delay, float interval, std::function<void()> call) {
    calls.push_back(std::make_unique<DelayedCall>(
        DelayedCall{owner, std::move(name), Time::now + delay, interval, std::move(call)}));
}

void Scheduler::CancelCalls(const Entity& owner, std::optional<std::string_view> name) {
    for (const auto& call : calls) {
        if (call->owner == &owner && (!name || call->name == *name)) call->ended = true;
    }
}

bool Scheduler::IsCallPending(const Entity& owner, std::string_view name) {
    return std::ranges::any_of(
        calls, [&](const auto& call) { return call->Pending() && call->owner == &owner && call->name == name; });
}

RoutineId Scheduler::Start(Ref<Entity> owner, Routine routine) {
    const RoutineId id = ++lastRoutineId;
    routines.push_back(std::make_unique<RunningRoutine>(RunningRoutine{owner, std::move(routine), id}));
    // Runs the first stretch at once, before the caller has the id.
    Resume(*routines.back());
    return id;
}

void Scheduler::Stop(const Entity& owner, std::optional<RoutineId> id) {
    for (const auto& running : routines) {
        if (running->owner == &owner && (!id || running->id == *id)) running->ended = true;
    }
}

void Scheduler::Resume(RunningRoutine& running) {
    bool waits = false;
    Guarded(running.owner.Get(), [&] { waits = running.routine.Resume(running.wait); });
    // The flag is set here but not cleared, so a routine that stops itself stays stopped although
    // it reached another wait.
    if (!waits) running.ended = true;
    running.due = (running.wait.kind == Wait::Kind::RealSeconds ? Time::realNow : Time::now) + running.wait.seconds;
    running.waitingSince = Time::frameCount;
}

void Scheduler::ResumeWhere(bool (*isDue)(const RunningRoutine&)) {
    // The count is taken first, so routines started during the pass are left for a later one.
    for (std::size_t i = 0, count = routines.size(); i < count; ++i) {
        if (routines[i]->Pending() && isDue(*routines[i])) Resume(*routines[i]);
    }
}

void Scheduler::AfterFixedStep() {
    ResumeWhere([](const RunningRoutine& running) { return running.wait.kind == Wait::Kind::FixedStep; });
}

void Scheduler::AfterUpdate() {
    // Earliest first, so that a long frame keeps calls in the order of their times.
    for (const std::size_t count = calls.size();;) {
        DelayedCall* next = nullptr;
        for (std::size_t i = 0; i < count; ++i) {
            DelayedCall& call = *calls[i];
            // The strict comparison lets calls with equal times run in the order they were added.
            if (call.due <= Time::now + kTolerance && call.Pending() && (!next || call.due < next->due)) next = &call;
        }
        if (!next) break;
        // A repeating call catches up: due at 0.1 with an interval of 0.1, it runs three times if
        // now is 0.35. Both fields are updated before the call, so that it can cancel itself.
        next->due += next->interval;
        next->ended = next->interval <= 0;
        Guarded(next->owner.Get(), next->call);
    }
    ResumeWhere([](const RunningRoutine& running) {
        // A routine that began waiting in this frame stays put, so even Seconds(0) lasts until the
        // next one.
        if (running.waitingSince == Time::frameCount) return false;
        switch (running.wait.kind) {
            case Wait::Kind::Seconds: return running.due <= Time::now + kTolerance;
            case Wait::Kind::RealSeconds: return running.due <= Time::realNow + kTolerance;
            default: return running.wait.kind == Wait::Kind::NextFrame;
        }
    });
}

void Scheduler::AfterDraw() {
    ResumeWhere([](const RunningRoutine& running) { return running.wait.kind == Wait::Kind::EndOfFrame; });
}

// Erasing destroys the stored function or coroutine frame, which must not be executing.
void Scheduler::Sweep() {
    std::erase_if(calls, [](const auto& call) { return !call->Pending(); });
    std::erase_if(routines, [](const auto& running) { return !running->Pending(); });
}

}  // namespace zorvers
