#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace zorvers {

/// Makes the callbacks of components in their order. Only the scene layer uses it.
class Lifecycle {
public:
    /// Creates, enables or disables each component to match its flags and its object's.
    static void Reconcile(std::vector<Component*> components);
    static void Hold();
    static void Release();

    static void RunStarts();
    static void RunFixedUpdates();
    static void RunUpdates();
    static void RunLateUpdates();

    static void Bury(Component& component);
    static void Bury(Object& object);
    /// Ends and frees what was destroyed. No callback may be running.
    static void FreeDestroyed();

private:
    static void End(Component& component);
    /// Lower update orders first, and equal ones in the order of their creation.
    static bool UpdatesBefore(const Component* a, const Component* b);
    static void RunEach(bool Component::*wanted, void (Component::*callback)());
};

}  // namespace zorvers
