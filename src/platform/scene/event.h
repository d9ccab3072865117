#pragma once

#include <functional>
#include <vector>

#include "platform/scene/guard.h"
#include "platform/scene/ref.h"

namespace zorvers {

/// A list of calls, each of which ends with its owner. Bound calls belong to the layout: they run first, and a clone
/// keeps them, aimed at the copy of their target. Added calls belong to the running game, and a clone drops them.
template <class... Args>
class Event {
public:
    Event() = default;
    Event(const Event& other) : bound(other.bound) {}
    Event& operator=(const Event&) = delete;

    /// Calls `operation` on `target` with `values`, followed by the event's arguments if it takes them.
    /// `operation` is a member function, or a lambda that takes the target and captures no `this`.
    template <class T, class F, class... Values>
    void Bind(Ref<T> target, F operation, const Values&... values) {
        bound.push_back({target, [=](Entity& entity, [[maybe_unused]] Args... args) {
                             if constexpr (std::is_invocable_v<F, T&, Values..., Args...>)
                                 std::invoke(operation, static_cast<T&>(entity), values..., args...);
                             else
                                 std::invoke(operation, static_cast<T&>(entity), values...);
                         }});
    }
    template <std::derived_from<Entity> T, class F, class... Values>
    void Bind(T& target, F operation, const Values&... values) {
        Bind(Ref<T>{target}, operation, values...);
    }

    void SetBoundEnabled(std::size_t index, bool enabled) { bound.at(index).enabled = enabled; }
    std::size_t BoundCount() const { return bound.size(); }

    void Add(Ref<Entity> owner, std::function<void(Args...)> listener) {
        std::erase_if(added, [](const Call& call) { return !call.owner; });
        added.push_back({owner, [listener = std::move(listener)](Entity&, Args... args) { listener(args...); }});
    }
    /// Removes what `owner` added.
    void Remove(Ref<Entity> owner) {
        std::erase_if(added, [&](const Call& call) { return call.owner == owner; });
    }
    /// Removes the added calls; the bound ones stay.
    void Clear() { added.clear(); }
    /// Replaces every call by those of `other`, bound and added.
    void Adopt(const Event& other) {
        bound = other.bound;
        added = other.added;
    }

    void operator()(Args... args) const {
        std::vector<Call> calls = bound;
        calls.insert(calls.end(), added.begin(), added.end());
        for (const Call& call : calls) {
            if (Entity* owner = call.owner.Get(); owner && call.enabled)
                Guarded(owner, [&] { call.run(*owner, args...); });
        }
    }

private:
    struct Call {
        Ref<Entity> owner;
        std::function<void(Entity&, Args...)> run;
        bool enabled = true;
    };

    std::vector<Call> bound;
    std::vector<Call> added;
};

}  // namespace zorvers
