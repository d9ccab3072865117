/*
 * Keeps a Bullet world in line with the game's colliders, bodies and joints and steps it. Step
 * first mirrors changed colliders, then pushes body states and joints in, runs the solver and
 * pulls the results back out, returning the touches gathered on the way. The Forget methods take
 * an object out of the solver before its mirror is freed. PhysicsWorld owns the one World and
 * replaces it at launch.
 */
#include "platform/physics/simulation.h"

#include <map>
#include <memory>

#include "platform/physics/physics.h"
#include "platform/physics/simulation_world.h"
#include "platform/scene/engine.h"
#include "platform/scene/roster.h"
#include "platform/scene/time.h"

namespace zorvers {

using namespace physics_detail;

// Uses the same sizes and margin as Volume::GapTo, so that swept distances and the solver's
// contacts agree.
std::unique_ptr<btCollisionShape> physics_detail::MakeShape(const Volume& shape) {
    if (!shape.box) return std::make_unique<btCapsuleShape>(shape.radius, 2 * shape.half.y);
    auto box = std::make_unique<btBoxShape>(ToSolver(shape.half));
    box->setMargin(kBoxRounding);
    return box;
}

namespace {

int DepthOf(const Object& object) { return object.Parent() ? DepthOf(*object.Parent()) + 1 : 0; }

}  // namespace

PhysicsWorld::World::World() : btDiscreteDynamicsWorld(&dispatcher, &broadphase, &solver, &configuration) {
    // Bullet now updates only the bounds of active objects, so Mirror has to update moved scenery
    // itself.
    setForceUpdateAllAabbs(false);
    getDispatchInfo().m_deterministicOverlappingPairs = true;
    // Pushing a body out of the ground must never give it speed.
    getSolverInfo().m_splitImpulsePenetrationThreshold = 0;
    // Aims to take out half of an overlap in each step.
    getSolverInfo().m_erp2 = 0.5f;
}

// The solver's pieces must leave the world before they are freed.
PhysicsWorld::World::~World() {
    for (const auto& [joint, link] : links) removeConstraint(link->constraint.get());
    for (const auto& [body, mover] : movers) {
        // A mover enters the world in its first Push, so one that was only just made may not be in
        // it.
        if (mover->isInWorld()) removeRigidBody(mover.get());
    }
    for (const auto& [collider, object] : scenery) removeCollisionObject(object.get());
}

std::vector<Meeting> PhysicsWorld::World::Step() {
    MirrorColliders();
    std::vector<Body*> bodies;
    for (Body* body : Roster<Body>::Members()) {
        if (!body->kinematic) bodies.push_back(body);
    }
    if (bodies.empty()) return {};
    // Bodies go before joints, because Mirror reads the movers' new transforms to place a joint's
    // frames.
    for (Body* body : bodies) Push(*body, *movers.at(body));
    for (Joint* joint : Roster<Joint>::Members()) Mirror(*joint);

    // With zero substeps Bullet takes exactly one step of the given length and carries no
    // remainder over.
    stepSimulation(Time::kFixedStep, 0);
    // createPredictiveContacts only adds manifolds. Left in place, these would be solved again in
    // the next step and could refer to colliders forgotten by then.
    releasePredictiveContacts();

    // Moving an object carries its children along, so parents go first.
    std::multimap<int, Body*> byDepth;
    // Bodies of equal depth keep the order in which they were added.
    for (Body* body : bodies) byDepth.emplace(DepthOf(body->Owner()), body);
    for (const auto& [depth, body] : byDepth) Pull(*body, *movers.at(body));
    return std::exchange(touches, {});
}

void PhysicsWorld::World::Forget(const Collider& collider) {
    // The extracted node keeps the object alive until it has left the world; a collider that was
    // never mirrored yields an empty node.
    if (const auto node = scenery.extract(&collider)) removeCollisionObject(node.mapped().get());
}

void PhysicsWorld::World::Forget(const Body& body) {
    const auto node = movers.extract(&body);
    if (!node) return;
    Mover* mover = node.mapped().get();
    // Constraints refer to their bodies, so those on either side of this mover go first. Walking
    // the roster instead of links allows Forget to erase from links on the way.
    for (const Joint* joint : Roster<Joint>::Members()) {
        const auto link = links.find(joint);
        if (link == links.end()) continue;
        const btTypedConstraint& constraint = *link->second->constraint;
        if (&constraint.getRigidBodyA() == mover || &constraint.getRigidBodyB() == mover) Forget(*joint);
    }
    if (mover->isInWorld()) removeRigidBody(mover);
}

void PhysicsWorld::World::Forget(const Joint& joint) {
    if (const auto node = links.extract(&joint)) removeConstraint(node.mapped()->constraint.get());
}

void PhysicsWorld::World::MirrorColliders() {
    for (Body* body : Roster<Body>::Members()) {
        // True when a kinematic body still has a mover or a dynamic one has none yet. Its
        // colliders then change sides between scenery and body, so they are made news again for
        // the loop below.
        if (body->kinematic == movers.contains(body)) {
            if (body->kinematic)
                Forget(*body);
            else
                movers[body] = std::make_unique<Mover>();
            Space::Unsettle(body->Owner());
            Space::Refresh();
        }
        // Nothing consumes the force of a kinematic body, so it would pile up until the body
        // turned dynamic.
        if (body->kinematic)
            body->force = Vec3{0};
        else
            movers.at(body)->solids.clear();
    }
    for (Space::Entry& entry : Space::Entries()) {
        // Gathered anew in each step, since the pointers lead into a vector that may have moved
        // its entries.
        if (entry.body && !entry.trigger && !entry.body->kinematic) movers.at(entry.body)->solids.push_back(&entry);
        if (!std::exchange(entry.news, false)) continue;
        if (entry.IsScenery())
            Mirror(entry);
        else
            Forget(*entry.collider);
    }
}

void PhysicsWorld::World::Mirror(const Space::Entry& entry) {
    auto& object = scenery[entry.collider];
    const bool fresh = !object;
    if (fresh)
        object = std::make_unique<Scenery>();
    else
        getPairCache()->cleanProxyFromPairs(object->getBroadphaseHandle(), &dispatcher);
    object->collider = entry.collider;
    object->shape = MakeShape(entry.shape);
    object->setCollisionShape(object->shape.get());
    object->setWorldTransform(ToSolver(entry.shape.center, entry.shape.rotation));
    if (!fresh) return updateSingleAabb(object.get());
    // Frictions and bounces are multiplied, so that the body's own decide.
    object->setFriction(1);
    object->setRestitution(1);
    // Bullet starts objects as active, and active scenery would have its bounds updated in every
    // step and be tested against sleeping bodies.
    object->setActivationState(ISLAND_SLEEPING);
    // The mask leaves out other static objects, so scenery is never paired with scenery.
    addCollisionObject(object.get(), btBroadphaseProxy::StaticFilter, ~btBroadphaseProxy::StaticFilter);
}
std::unique_ptr<PhysicsWorld::World> PhysicsWorld::world;

namespace {

const EngineTask freshWorld{Phase::Launch, &PhysicsWorld::Renew};

}  // namespace

void PhysicsWorld::Renew() {
    world.reset();
    world = std::make_unique<World>();
}

PhysicsWorld::World& PhysicsWorld::TheWorld() {
    // Covers calls that come before the first launch has made a world.
    if (!world) Renew();
    return *world;
}

std::vector<Meeting> PhysicsWorld::Step() { return TheWorld().Step(); }
void PhysicsWorld::Forget(const Collider& collider) { TheWorld().Forget(collider); }
void PhysicsWorld::Forget(const Body& body) { TheWorld().Forget(body); }
void PhysicsWorld::Forget(const Joint& joint) { TheWorld().Forget(joint); }

}  // namespace zorvers
