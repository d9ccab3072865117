#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/scene/ref.h"
#include "platform/scene/routine.h"

namespace zorvers {

class Collider;
class Object;
struct Collision;

/// What a clip passes to an operation that it calls by name.
struct OperationArgument {
    int number = 0;
    std::string text;
};

struct NamedOperation {
    std::string_view name;
    std::function<void(const OperationArgument&)> run;
};

/// A piece of behaviour on an object. Cloning copies it with its copy constructor, which re-aims every Ref in it that
/// points into the cloned tree; so hold other objects and components by Ref, never by pointer.
class Component : public Entity {
public:
    Component() = default;
    Component(const Component& original) : Entity(original), copier(original.copier), enabled(original.enabled) {}

    Object& Owner() const { return *owner; }

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Enabled, on an object that is active in the tree.
    bool IsRunning() const { return running && !IsDestroyed(); }
    /// Removes this component alone.
    void DestroyComponent();

    /// Runs `call` after `delay` seconds of scaled time, even if the object is inactive by then.
    void CallLater(std::string name, float delay, std::function<void()> call);
    void CallEvery(std::string name, float delay, float interval, std::function<void()> call);
    void CancelCalls(std::string_view name);
    void CancelAllCalls();
    bool IsCallPending(std::string_view name) const;

    /// Runs `routine` up to its first wait. It ends when the object is deactivated, and does not start on an inactive
    /// one.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    /// What clips may call at their keyframes: `return {{"Fire", [this](auto&) { Fire(); }}};`.
    virtual std::vector<NamedOperation> Operations() { return {}; }
    /// Lower updates first; equal ones update in the order of their creation.
    virtual int UpdateOrder() const { return 0; }

    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}

protected:
    /// Once, when the object is first active. The whole tree is built and wired by then.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, after every OnCreate and OnEnable of its batch and before the first update.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// At the end of the frame in which it was destroyed, if it was ever created.
    virtual void OnDestroy() {}

private:
    friend class Object;
    friend class Lifecycle;

    // A component that does not override one of these is not asked again.
    virtual void OnFixedUpdate() { wantsFixedUpdate = false; }
    virtual void OnUpdate() { wantsUpdate = false; }
    virtual void OnLateUpdate() { wantsLateUpdate = false; }

    Object* owner = nullptr;
    std::unique_ptr<Component> (*copier)(const Component&) = nullptr;
    std::int64_t enabledInFrame = 0;
    bool enabled = true;
    bool created = false, running = false, started = false;
    bool wantsFixedUpdate = true, wantsUpdate = true, wantsLateUpdate = true;
    /// In the list that the updates walk, or on its way there. A component leaves it while it does not run.
    bool listed = false;
    /// When it was first created: equal update orders keep to it.
    std::uint64_t creation = 0;
};

}  // namespace zorvers
