#pragma once

#include <vector>

#include "platform/physics/body.h"
#include "platform/physics/collider.h"

namespace zorvers {

/// Where every running collider stands. A land has few enough for a plain list to beat a tree, and a list keeps the
/// order of results the same from run to run.
class Space {
public:
    struct Entry {
        Bounds bounds;
        Object* object = nullptr;
        Collider* collider = nullptr;
        Body* body = nullptr;
        std::uint32_t poseVersion = 0;
        bool trigger = false;
        /// The simulation has yet to see the latest shape.
        bool news = true;
        Volume shape;

        bool IsScenery() const { return !trigger && (!body || body->kinematic); }
    };

    static void Add(Collider& collider);
    static void Remove(Collider& collider);
    static void Add(Body& body);
    static void Remove(Body& body);

    /// Catches up with what moved or changed.
    static void Refresh();
    static std::vector<Entry>& Entries();
    static Body* BodyOver(const Object& object);
    /// Has the colliders under `object` looked at afresh.
    static void Unsettle(const Object& object);
};

}  // namespace zorvers
