#pragma once

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/physics/simulation.h"
#include "platform/physics/space.h"

namespace zorvers {

struct ComingContact;

/// The solver's own pieces, which only the world's files see.
namespace physics_detail {

inline btVector3 ToSolver(Vec3 v) { return {v.x, v.y, v.z}; }
inline btTransform ToSolver(Vec3 position, Quat q) {
    return btTransform{btQuaternion{q.x, q.y, q.z, q.w}, ToSolver(position)};
}
inline Vec3 FromSolver(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat FromSolver(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

std::unique_ptr<btCollisionShape> MakeShape(const Volume& shape);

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

struct SolverParts {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
};

}  // namespace physics_detail

/// The world's life and the mirroring of scenery are in simulation.cpp, bodies and joints in simulation_bodies.cpp,
/// and the contacts that the solver may use in simulation_contacts.cpp.
class PhysicsWorld::World : physics_detail::SolverParts, btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::operator new;
    using btDiscreteDynamicsWorld::operator delete;

    World();
    ~World() override;

    std::vector<Meeting> Step();
    void Forget(const Collider& collider);
    void Forget(const Body& body);
    void Forget(const Joint& joint);

private:
    using Mover = physics_detail::Mover;

    void MirrorColliders();
    void Mirror(const Space::Entry& entry);
    /// Returns whether anything changed.
    bool Reshape(Mover& mover, Vec3 position, Quat frame);
    void Push(Body& body, Mover& mover);
    static void Pull(Body& body, Mover& mover);
    Mover* MoverOf(const Body* body);
    void Mirror(Joint& joint);

    /// The solver's own prediction only sweeps a sphere about the centre of mass.
    void createPredictiveContacts(btScalar seconds) override;
    void Predict(Mover& mover, int piece, const ComingContact& contact);
    void solveConstraints(btContactSolverInfo& info) override;
    bool Admit(const btPersistentManifold& manifold, btManifoldPoint& point);

    std::unordered_map<const Collider*, std::unique_ptr<physics_detail::Scenery>> scenery;
    std::unordered_map<const Body*, std::unique_ptr<Mover>> movers;
    std::unordered_map<const Joint*, std::unique_ptr<physics_detail::Link>> links;
    std::vector<Meeting> touches;
};

}  // namespace zorvers
