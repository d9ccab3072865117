#include "platform/physics/simulation.h"

#include <btBulletDynamicsCommon.h>

#include <map>
#include <memory>
#include <unordered_map>

#include "platform/physics/physics.h"
#include "platform/physics/scenery_contacts.h"
#include "platform/scene/engine.h"
#include "platform/scene/roster.h"
#include "platform/scene/time.h"

namespace zorvers {
namespace {

constexpr int kJointIterations = 30;
/// A body that moves less in a step cannot sink in visibly.
constexpr float kSweptMotion = 0.02f;
constexpr float kTouchDistance = 0.01f;

btVector3 ToSolver(Vec3 v) { return {v.x, v.y, v.z}; }
btTransform ToSolver(Vec3 position, Quat q) {
    return btTransform{btQuaternion{q.x, q.y, q.z, q.w}, ToSolver(position)};
}
Vec3 FromSolver(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
Quat FromSolver(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

std::unique_ptr<btCollisionShape> MakeShape(const Volume& shape) {
    if (!shape.box) return std::make_unique<btCapsuleShape>(shape.radius, 2 * shape.half.y);
    auto box = std::make_unique<btBoxShape>(ToSolver(shape.half));
    box->setMargin(kBoxRounding);
    return box;
}

struct Scenery : btCollisionObject {
    Collider* collider = nullptr;
    std::unique_ptr<btCollisionShape> shape;
};

/// The solver's side of a body that is not kinematic. Its origin is the centre of mass.
struct Mover : btRigidBody {
    struct Piece {
        const Space::Entry* entry;
        Collider* collider;
        /// In the mover's space.
        Volume local;
        std::unique_ptr<btCollisionShape> shape;
    };

    Mover() : btRigidBody(1, nullptr, nullptr) {
        setCollisionShape(&compound);
        setSleepingThresholds(0.08f, 0.15f);
    }

    btCompoundShape compound{false};
    std::vector<Piece> pieces;
    std::vector<const Space::Entry*> solids;
    /// From the object's pivot to the centre of mass, in the mover's space.
    Vec3 offset{0};
    /// The object's pose when the two last agreed.
    Vec3 position;
    Quat rotation;
    btTransform before;
};

struct Link {
    /// Stands in for a holder that the solver does not move.
    btRigidBody post{0, nullptr, nullptr};
    std::unique_ptr<btTypedConstraint> constraint;
};

Collider* ColliderOf(const btCollisionObject* object, int piece) {
    if (object->isStaticObject()) return static_cast<const Scenery*>(object)->collider;
    const auto& pieces = static_cast<const Mover*>(object)->pieces;
    return piece >= 0 && piece < std::ssize(pieces) ? pieces[piece].collider : nullptr;
}

int DepthOf(const Object& object) { return object.Parent() ? DepthOf(*object.Parent()) + 1 : 0; }

struct SolverParts {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
};

}  // namespace

class PhysicsWorld::World : SolverParts, btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::operator new;
    using btDiscreteDynamicsWorld::operator delete;

    World() : btDiscreteDynamicsWorld(&dispatcher, &broadphase, &solver, &configuration) {
        setForceUpdateAllAabbs(false);
        getDispatchInfo().m_deterministicOverlappingPairs = true;
        // Pushing a body out of the ground must never give it speed.
        getSolverInfo().m_splitImpulsePenetrationThreshold = 0;
        getSolverInfo().m_erp2 = 0.5f;
    }

    // The solver's pieces must leave the world before they are freed.
    ~World() override {
        for (const auto& [joint, link] : links) removeConstraint(link->constraint.get());
        for (const auto& [body, mover] : movers) {
            if (mover->isInWorld()) removeRigidBody(mover.get());
        }
        for (const auto& [collider, object] : scenery) removeCollisionObject(object.get());
    }

    std::vector<Meeting> Step() {
        MirrorColliders();
        std::vector<Body*> bodies;
        for (Body* body : Roster<Body>::Members()) {
            if (!body->kinematic) bodies.push_back(body);
        }
        if (bodies.empty()) return {};
        for (Body* body : bodies) Push(*body, *movers.at(body));
        for (Joint* joint : Roster<Joint>::Members()) Mirror(*joint);

        stepSimulation(Time::kFixedStep, 0);
        releasePredictiveContacts();

        // Moving an object carries its children along, so parents go first.
        std::multimap<int, Body*> byDepth;
        for (Body* body : bodies) byDepth.emplace(DepthOf(body->Owner()), body);
        for (const auto& [depth, body] : byDepth) Pull(*body, *movers.at(body));
        return std::exchange(touches, {});
    }

    void Forget(const Collider& collider) {
        if (const auto node = scenery.extract(&collider)) removeCollisionObject(node.mapped().get());
    }

    void Forget(const Body& body) {
        const auto node = movers.extract(&body);
        if (!node) return;
        Mover* mover = node.mapped().get();
        for (const Joint* joint : Roster<Joint>::Members()) {
            const auto link = links.find(joint);
            if (link == links.end()) continue;
            const btTypedConstraint& constraint = *link->second->constraint;
            if (&constraint.getRigidBodyA() == mover || &constraint.getRigidBodyB() == mover) Forget(*joint);
        }
        if (mover->isInWorld()) removeRigidBody(mover);
    }

    void Forget(const Joint& joint) {
        if (const auto node = links.extract(&joint)) removeConstraint(node.mapped()->constraint.get());
    }

private:
    void MirrorColliders() {
        for (Body* body : Roster<Body>::Members()) {
            if (body->kinematic == movers.contains(body)) {
                if (body->kinematic)
                    Forget(*body);
                else
                    movers[body] = std::make_unique<Mover>();
                Space::Unsettle(body->Owner());
                Space::Refresh();
            }
            if (body->kinematic)
                body->force = Vec3{0};
            else
                movers.at(body)->solids.clear();
        }
        for (Space::Entry& entry : Space::Entries()) {
            if (entry.body && !entry.trigger && !entry.body->kinematic) movers.at(entry.body)->solids.push_back(&entry);
            if (!std::exchange(entry.news, false)) continue;
            if (entry.IsScenery())
                Mirror(entry);
            else
                Forget(*entry.collider);
        }
    }

    void Mirror(const Space::Entry& entry) {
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
        object->setActivationState(ISLAND_SLEEPING);
        addCollisionObject(object.get(), btBroadphaseProxy::StaticFilter, ~btBroadphaseProxy::StaticFilter);
    }

    /// Returns whether anything changed.
    bool Reshape(Mover& mover, Vec3 position, Quat frame) {
        const Quat inverse = glm::conjugate(frame);
        const auto localShape = [&](const Space::Entry& entry) {
            Volume local = entry.shape;
            local.center = inverse * (local.center - position) - mover.offset;
            local.rotation = inverse * local.rotation;
            // A capsule is the same however it is turned about its own axis.
            const Vec3 axis = local.half.y > 0 ? local.rotation * kUp : kUp;
            const Vec3 along = axis * Sign(axis.y + 0.37f * axis.x + 0.61f * axis.z);
            if (!local.box) local.rotation = glm::normalize(Quat{1 + along.y, along.z, 0, -along.x});
            return local;
        };
        bool same = mover.pieces.size() == mover.solids.size();
        for (std::size_t i = 0; same && i < mover.solids.size(); ++i) {
            Mover::Piece& piece = mover.pieces[i];
            piece.entry = mover.solids[i];
            same = piece.collider == piece.entry->collider && !piece.local.DiffersFrom(localShape(*piece.entry));
        }
        if (same) return false;

        if (mover.isInWorld()) getPairCache()->cleanProxyFromPairs(mover.getBroadphaseHandle(), &dispatcher);
        while (mover.compound.getNumChildShapes() > 0) mover.compound.removeChildShapeByIndex(0);
        mover.compound.recalculateLocalAabb();
        mover.pieces.clear();
        for (const Space::Entry* entry : mover.solids) {
            const Volume local = localShape(*entry);
            mover.pieces.push_back({entry, entry->collider, local, MakeShape(local)});
            mover.compound.addChildShape(ToSolver(local.center, local.rotation), mover.pieces.back().shape.get());
        }
        return true;
    }

    void Push(Body& body, Mover& mover) {
        const Vec3 position = body.Owner().Position();
        // The solver does not hear of a locked body's facing, which the game turns in every frame.
        const Quat frame = body.lockRotation ? Quat{} : body.Owner().Rotation();
        const bool fresh = !mover.isInWorld();
        if (fresh && !body.lockRotation) {
            for (const Space::Entry* entry : mover.solids)
                mover.offset += glm::conjugate(frame) * (entry->shape.center - position) / float(mover.solids.size());
        }
        const bool displaced = Differ(position, mover.position);
        const bool placed = fresh || displaced || Differ(frame, mover.rotation);
        if (placed) mover.setCenterOfMassTransform(ToSolver(position + frame * mover.offset, frame));
        if (!std::exchange(body.gliding, false) && displaced) body.Jump();
        const bool reshaped = Reshape(mover, position, frame);

        if (body.lockZ) body.velocity.z = 0;
        if (body.lockRotation) body.angularVelocity = Vec3{0};
        const bool pushed = body.force != Vec3{0} || body.velocity != FromSolver(mover.getLinearVelocity()) ||
                            body.angularVelocity != FromSolver(mover.getAngularVelocity());
        if (placed || reshaped || pushed || !body.maySleep) mover.activate(true);

        btVector3 inertia{0, 0, 0};
        if (!mover.pieces.empty()) mover.compound.calculateLocalInertia(body.mass, inertia);
        // Thin links and limbs would spin faster than their joints can follow.
        inertia.setMax(ToSolver(Vec3{0.08f * body.mass}));
        mover.setMassProps(body.mass, inertia);
        mover.updateInertiaTensor();
        mover.setLinearFactor({1, 1, body.lockZ ? 0.f : 1.f});
        mover.setAngularFactor(body.lockRotation ? 0.f : 1.f);
        mover.setFriction(body.friction);
        mover.setRestitution(body.bounce);
        mover.setDamping(body.damping, body.angularDamping);
        mover.setLinearVelocity(ToSolver(body.velocity));
        mover.setAngularVelocity(ToSolver(body.angularVelocity));
        mover.applyCentralForce(ToSolver(std::exchange(body.force, Vec3{0})));
        if (fresh) addRigidBody(&mover);
        mover.setGravity({0, body.useGravity ? -Physics::kGravity : 0, 0});
        mover.before = mover.getWorldTransform();
        mover.position = position;
        mover.rotation = frame;
    }

    static void Pull(Body& body, Mover& mover) {
        body.velocity = FromSolver(mover.getLinearVelocity());
        body.angularVelocity = FromSolver(mover.getAngularVelocity());
        Object& object = body.Owner();
        const btTransform& place = mover.getWorldTransform();
        if (place == mover.before && !Differ(object.Position(), mover.position)) return;
        const Quat frame = body.lockRotation ? Quat{} : FromSolver(place.getRotation());
        if (!body.lockRotation) object.SetRotation(frame);
        object.SetPosition(FromSolver(place.getOrigin()) - frame * mover.offset);
        mover.position = object.Position();
        mover.rotation = frame;
    }

    Mover* MoverOf(const Body* body) {
        const auto found = movers.find(body);
        return found == movers.end() ? nullptr : found->second.get();
    }

    void Mirror(Joint& joint) {
        Object& object = joint.Owner();
        Mover* mover = MoverOf(Space::BodyOver(object));
        if (!mover) return;
        Mover* holderMover = MoverOf(joint.connected.Get());
        const Object* holder = joint.connected ? &joint.connected->Owner() : object.Parent().Get();
        const Vec3 pin = object.ToWorld(joint.anchor);
        if (!joint.socket) {
            joint.socket = {holder ? holder->ToLocal(pin) : pin,
                            holder ? glm::conjugate(holder->Rotation()) * object.Rotation() : object.Rotation()};
        }
        auto found = links.find(&joint);
        if (found != links.end() && holderMover) {
            if (&found->second->constraint->getRigidBodyB() == holderMover) return;
            Forget(joint);
            found = links.end();
        }
        const auto [position, rotation] = *joint.socket;
        const btTransform socket =
            holder ? ToSolver(holder->ToWorld(position), holder->Rotation() * rotation) : ToSolver(position, rotation);
        if (found != links.end()) return found->second->post.setCenterOfMassTransform(socket);

        Link& link = *(links[&joint] = std::make_unique<Link>());
        link.post.setCenterOfMassTransform(socket);
        btRigidBody& other = holderMover ? *holderMover : link.post;
        auto constraint = std::make_unique<btGeneric6DofSpring2Constraint>(
            *mover, other, mover->getWorldTransform().inverseTimes(ToSolver(pin, object.Rotation())),
            other.getWorldTransform().inverseTimes(socket));
        // A lower limit above the upper one leaves an axis free.
        const Joint::Limits limits = joint.limits.value_or(Joint::Limits{Vec3{1}, Vec3{-1}});
        constraint->setAngularLowerLimit(ToSolver(glm::radians(limits.low)));
        constraint->setAngularUpperLimit(ToSolver(glm::radians(limits.high)));
        for (int axis = 0; axis < 3; ++axis) constraint->setParam(BT_CONSTRAINT_STOP_ERP, 0.6f, axis);
        constraint->setOverrideNumSolverIterations(kJointIterations);
        link.constraint = std::move(constraint);
        addConstraint(link.constraint.get(), true);
    }

    /// The solver's own prediction only sweeps a sphere about the centre of mass.
    void createPredictiveContacts(btScalar seconds) override {
        for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
            auto& mover = static_cast<Mover&>(*m_nonStaticRigidBodies[i]);
            const btVector3 gain = mover.getTotalForce() * mover.getInvMass() * seconds;
            const Vec3 motion = FromSolver(mover.getLinearVelocity() + gain) * seconds;
            if (!mover.isActive() || glm::length(motion) < kSweptMotion || mover.getRestitution() > 0) continue;
            for (int piece = 0; piece < std::ssize(mover.pieces); ++piece) {
                for (const ComingContact& contact : SweepScenery(*mover.pieces[piece].entry, motion))
                    Predict(mover, piece, contact);
            }
        }
    }

    void Predict(Mover& mover, int piece, const ComingContact& contact) {
        btPersistentManifold* manifold = dispatcher.getNewManifold(&mover, scenery.at(contact.scenery).get());
        m_predictiveManifolds.push_back(manifold);
        btManifoldPoint point{{0, 0, 0}, {0, 0, 0}, ToSolver(contact.normal), contact.room};
        point.m_positionWorldOnA = ToSolver(contact.point);
        point.m_positionWorldOnB = ToSolver(contact.sceneryPoint);
        point.m_index0 = piece;
        manifold->addManifoldPoint(point, true);
    }

    void solveConstraints(btContactSolverInfo& info) override {
        for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
            btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
            for (int point = manifold.getNumContacts() - 1; point >= 0; --point) {
                if (!Admit(manifold, manifold.getContactPoint(point))) manifold.removeContactPoint(point);
            }
        }
        btDiscreteDynamicsWorld::solveConstraints(info);
    }

    bool Admit(const btPersistentManifold& manifold, btManifoldPoint& point) {
        const btCollisionObject *objectA = manifold.getBody0(), *objectB = manifold.getBody1();
        Collider *a = ColliderOf(objectA, point.m_index0), *b = ColliderOf(objectB, point.m_index1);
        if (!a || !b || !a->MayMeet(*b)) return false;
        std::optional<Vec3> normal = FromSolver(point.m_normalWorldOnB);
        if (objectB->isStaticObject()) {
            normal = WithoutSeams(*a, *b, FromSolver(point.m_positionWorldOnB), *normal);
        } else if (objectA->isStaticObject()) {
            normal = WithoutSeams(*b, *a, FromSolver(point.m_positionWorldOnA), -*normal);
            if (normal) normal = -*normal;
        }
        if (!normal) return false;
        point.m_normalWorldOnB = ToSolver(*normal);
        if (point.getDistance() < kTouchDistance) {
            touches.push_back({a, b, true, FromSolver(point.m_positionWorldOnB), *normal});
        }
        return true;
    }

    std::unordered_map<const Collider*, std::unique_ptr<Scenery>> scenery;
    std::unordered_map<const Body*, std::unique_ptr<Mover>> movers;
    std::unordered_map<const Joint*, std::unique_ptr<Link>> links;
    std::vector<Meeting> touches;
};

std::unique_ptr<PhysicsWorld::World> PhysicsWorld::world;

namespace {

const EngineTask freshWorld{Phase::Launch, &PhysicsWorld::Renew};

}  // namespace

void PhysicsWorld::Renew() {
    world.reset();
    world = std::make_unique<World>();
}

PhysicsWorld::World& PhysicsWorld::TheWorld() {
    if (!world) Renew();
    return *world;
}

std::vector<Meeting> PhysicsWorld::Step() { return TheWorld().Step(); }
void PhysicsWorld::Forget(const Collider& collider) { TheWorld().Forget(collider); }
void PhysicsWorld::Forget(const Body& body) { TheWorld().Forget(body); }
void PhysicsWorld::Forget(const Joint& joint) { TheWorld().Forget(joint); }

}  // namespace zorvers
