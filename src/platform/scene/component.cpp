/*
 * Changes a component's own flags and leaves the consequences to others: Lifecycle works out which
 * callbacks follow, and Scheduler keeps delayed calls and routines with this component as their
 * owner.
 */
#include "platform/scene/component.h"

#include "platform/scene/lifecycle.h"
#include "platform/scene/object.h"
#include "platform/scene/scheduler.h"

namespace zorvers {

void Component::SetEnabled(bool value) {
    if (std::exchange(enabled, value) != value) Lifecycle::Reconcile({this});
}

void Component::DestroyComponent() {
    // Only the first call buries it; OnDisable and OnDestroy wait for Lifecycle::FreeDestroyed.
    if (!std::exchange(destroyed, true)) Lifecycle::Bury(*this);
}

void Component::CallLater(std::string name, float delay, std::function<void()> call) {
    Scheduler::Call(this, std::move(name), delay, 0, std::move(call));
}

void Component::CallEvery(std::string name, float delay, float interval, std::function<void()> call) {
    Scheduler::Call(this, std::move(name), delay, interval, std::move(call));
}

void Component::CancelCalls(std::string_view name) { Scheduler::CancelCalls(*this, name); }
void Component::CancelAllCalls() { Scheduler::CancelCalls(*this, std::nullopt); }
bool Component::IsCallPending(std::string_view name) const { return Scheduler::IsCallPending(*this, name); }

RoutineId Component::StartRoutine(Routine routine) {
    // Returns 0 when the routine is refused. The component's own enabled flag is not asked, so a
    // disabled one may still start routines.
    return owner->ActiveInTree() && !IsDestroyed() ? Scheduler::Start(this, std::move(routine)) : 0;
}

void Component::StopRoutine(RoutineId id) { Scheduler::Stop(*this, id); }
void Component::StopAllRoutines() { Scheduler::Stop(*this, std::nullopt); }

}  // namespace zorvers
