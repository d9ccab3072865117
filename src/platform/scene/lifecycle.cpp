#include "platform/scene/lifecycle.h"

#include "platform/scene/guard.h"
#include "platform/scene/object.h"
#include "platform/scene/scheduler.h"
#include "platform/scene/time.h"

namespace zorvers {
namespace {

int holds = 0;
std::vector<Component*> held;
std::vector<Ref<Component>> awaitingStart;
/// Waiting to join `updated`: new components, and those that run again after a pause.
std::vector<Component*> newlyCreated;
/// The components that run and may still want an update, in their update order. Walking those that do not run
/// would touch every hidden part of a scene several times a frame.
std::vector<Component*> updated;
std::uint64_t creations = 0;
std::vector<Ref<Component>> buriedComponents;
std::vector<Ref<Object>> buriedObjects;

}  // namespace

bool Lifecycle::UpdatesBefore(const Component* a, const Component* b) {
    const int orderA = a->UpdateOrder(), orderB = b->UpdateOrder();
    return orderA != orderB ? orderA < orderB : a->creation < b->creation;
}

void Lifecycle::Hold() { ++holds; }

void Lifecycle::Release() {
    if (--holds == 0) Reconcile(std::exchange(held, {}));
}

void Lifecycle::Reconcile(std::vector<Component*> components) {
    if (holds > 0) {
        held.insert(held.end(), components.begin(), components.end());
        return;
    }
    // Any callback may change any flag, so each step looks at them afresh.
    for (Component* component : components) {
        if (component->created || component->IsDestroyed() || !component->owner->ActiveInTree()) continue;
        component->created = true;
        component->creation = ++creations;
        component->listed = true;
        newlyCreated.push_back(component);
        Guarded(component, [&] { component->OnCreate(); });
    }
    for (Component* component : components) {
        if (!component->created || component->IsDestroyed()) continue;
        const bool active = component->owner->ActiveInTree();
        if (!active) component->StopAllRoutines();
        if (component->running == (active && component->enabled)) continue;
        component->running = !component->running;
        component->enabledInFrame = Time::FrameCount();
        if (component->running && !component->listed &&
            (component->wantsFixedUpdate || component->wantsUpdate || component->wantsLateUpdate)) {
            // Back into its old place in the order before the next pass; it does not update in this frame anyway.
            component->listed = true;
            newlyCreated.push_back(component);
        }
        if (component->running && !component->started) awaitingStart.push_back(component);
        Guarded(component, [&] { component->running ? component->OnEnable() : component->OnDisable(); });
    }
}

void Lifecycle::RunStarts() {
    while (!awaitingStart.empty()) {
        // A dialog that hides itself at its start must not keep its own children from starting with it.
        auto batch = std::exchange(awaitingStart, {});
        std::erase_if(batch, [](const Ref<Component>& component) { return !component || !component->running; });
        for (const Ref<Component>& component : batch) {
            if (component && !std::exchange(component->started, true))
                Guarded(component.Get(), [&] { component->OnStart(); });
        }
    }
    if (newlyCreated.empty()) return;
    std::ranges::sort(newlyCreated, UpdatesBefore);
    const auto firstNew = updated.insert(updated.end(), newlyCreated.begin(), newlyCreated.end());
    std::inplace_merge(updated.begin(), firstNew, updated.end(), UpdatesBefore);
    newlyCreated.clear();
}

void Lifecycle::RunEach(bool Component::*wanted, void (Component::*callback)()) {
    RunStarts();
    for (Component* component : updated) {
        if (component->*wanted && component->IsRunning() && component->enabledInFrame < Time::FrameCount())
            Guarded(component, [&] { (component->*callback)(); });
    }
}

void Lifecycle::RunFixedUpdates() { RunEach(&Component::wantsFixedUpdate, &Component::OnFixedUpdate); }
void Lifecycle::RunUpdates() { RunEach(&Component::wantsUpdate, &Component::OnUpdate); }

void Lifecycle::RunLateUpdates() {
    RunEach(&Component::wantsLateUpdate, &Component::OnLateUpdate);
    std::erase_if(updated, [](Component* c) {
        const bool keep = c->IsRunning() && (c->wantsFixedUpdate || c->wantsUpdate || c->wantsLateUpdate);
        if (!keep) c->listed = false;
        return !keep;
    });
}

void Lifecycle::Bury(Component& component) { buriedComponents.push_back(component); }
void Lifecycle::Bury(Object& object) { buriedObjects.push_back(object); }

void Lifecycle::End(Component& component) {
    if (std::exchange(component.running, false)) Guarded(&component, [&] { component.OnDisable(); });
    if (component.created) Guarded(&component, [&] { component.OnDestroy(); });
}

void Lifecycle::FreeDestroyed() {
    // An ending component may destroy more, which lengthens the list.
    for (std::size_t i = 0; i < buriedComponents.size(); ++i) End(*buriedComponents[i]);
    Scheduler::Sweep();
    if (buriedComponents.empty() && buriedObjects.empty()) return;

    const auto destroyed = [](const Component* component) { return component->IsDestroyed(); };
    std::erase_if(updated, destroyed);
    std::erase_if(newlyCreated, destroyed);
    for (const Ref<Component>& component : std::exchange(buriedComponents, {})) component->owner->Free(*component);
    for (const Ref<Object>& object : std::exchange(buriedObjects, {})) {
        if (Entity::Lookup(object.Id())) object->Detach();
    }
}

}  // namespace zorvers
