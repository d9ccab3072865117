#pragma once

#include <vector>

#include "platform/scene/guard.h"
#include "platform/scene/ref.h"

namespace zorvers {

/// The running components of one kind, in the order in which they were enabled, for the engine task that drives them.
/// A component joins in OnEnable and leaves in OnDisable.
template <class T>
class Roster {
public:
    static void Join(T& member) { members.push_back(&member); }
    static void Leave(T& member) { std::erase(members, &member); }

    /// For a pass that calls no game code. Skip those that are not `IsRunning`: they were destroyed in this frame.
    static const std::vector<T*>& Members() { return members; }

    /// For a pass during which members may come and go.
    template <class F>
    static void ForEach(const F& visit) {
        for (T* member : std::vector<T*>{members}) {
            if (member->IsRunning()) Guarded(member, [&] { visit(*member); });
        }
    }

private:
    static inline std::vector<T*> members;
};

}  // namespace zorvers
