/*
 * Keeps one entry per collider with its world shape, bounds and the body it belongs to, for the
 * sweeps and the solver's mirror to read. Changes only mark colliders as stale; Refresh then
 * recomputes those entries and flags them as news, which PhysicsWorld clears once it has mirrored
 * them.
 */
#include "platform/physics/space.h"

#include <unordered_map>

#include "platform/physics/simulation.h"
#include "platform/physics/touches.h"
#include "platform/scene/roster.h"

namespace zorvers {
namespace {

// Movers point into this vector, so adding or removing a collider can leave their pointers out of
// date until the next step gathers them again.
std::vector<Space::Entry> entries;
std::unordered_map<const Object*, Body*> bodyByObject;

}  // namespace

std::vector<Space::Entry>& Space::Entries() { return entries; }

void Space::Add(Collider& collider) {
    collider.stale = true;
    entries.push_back({.object = &collider.Owner(), .collider = &collider});
}

void Space::Remove(Collider& collider) {
    std::erase_if(entries, [&](const Entry& entry) { return entry.collider == &collider; });
    PhysicsWorld::Forget(collider);
    Touches::Forget(collider);
}

void Space::Add(Body& body) {
    Roster<Body>::Join(body);
    bodyByObject[&body.Owner()] = &body;
    // Colliders below the object may now belong to this body instead of one further up.
    Unsettle(body.Owner());
}

void Space::Remove(Body& body) {
    Roster<Body>::Leave(body);
    bodyByObject.erase(&body.Owner());
    PhysicsWorld::Forget(body);
    for (Entry& entry : entries) {
        if (entry.body != &body) continue;
        // Cleared at once, as the body may be gone before Refresh looks for the next one above.
        entry.body = nullptr;
        entry.collider->stale = true;
    }
}

void Space::Unsettle(const Object& object) {
    for (const Ref<Collider>& collider : object.GetAllInChildren<Collider>()) collider->stale = true;
}

// The nearest body wins, starting with the object's own.
Body* Space::BodyOver(const Object& object) {
    for (const Object* above = &object; above; above = above->Parent().Get()) {
        if (const auto found = bodyByObject.find(above); found != bodyByObject.end()) return found->second;
    }
    return nullptr;
}

void Space::Refresh() {
    for (Entry& entry : entries) {
        const std::uint32_t version = entry.object->PoseVersion();
        // The version tells of a changed pose; stale covers the rest, such as a body added above.
        if (version == entry.poseVersion && !entry.collider->stale) continue;
        entry.collider->stale = false;
        entry.poseVersion = version;
        entry.shape = entry.collider->WorldShape();
        entry.bounds = entry.shape.WorldBounds();
        entry.body = BodyOver(*entry.object);
        entry.trigger = entry.collider->trigger;
        entry.news = true;
    }
}

}  // namespace zorvers
