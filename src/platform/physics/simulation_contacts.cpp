/*
 * Decides which contacts the solver gets to see. Before the collision search,
 * createPredictiveContacts sweeps the pieces of fast bodies and adds contacts that scenery will
 * cause during the step. Just before solving, solveConstraints passes found and predicted contacts
 * alike through Admit, which drops those not allowed, corrects normals at seams and records
 * touches for Step to return.
 */
#include <optional>

#include "platform/physics/scenery_contacts.h"
#include "platform/physics/simulation_world.h"

namespace zorvers {

using namespace physics_detail;

namespace {

/// A body that moves less in a step cannot sink in visibly.
constexpr float kSweptMotion = 0.02f;
// Predicted contacts with more room than this are solved but not reported as touches.
constexpr float kTouchDistance = 0.01f;

// Static objects in the world are Scenery and the others are Movers, which the casts depend on. An
// index outside the pieces gives null, and Admit then drops the contact.
Collider* ColliderOf(const btCollisionObject* object, int piece) {
    if (object->isStaticObject()) return static_cast<const Scenery*>(object)->collider;
    const auto& pieces = static_cast<const Mover*>(object)->pieces;
    return piece >= 0 && piece < std::ssize(pieces) ? pieces[piece].collider : nullptr;
}

}  // namespace

void PhysicsWorld::World::createPredictiveContacts(btScalar seconds) {
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        auto& mover = static_cast<Mover&>(*m_nonStaticRigidBodies[i]);
        // Forces, gravity among them, have not yet changed the velocity, so the speed they will
        // add is counted in. At a step of 1/60, a speed of 3 gives a motion of 0.05 and is swept,
        // while 1 gives 0.017 and is not.
        const btVector3 gain = mover.getTotalForce() * mover.getInvMass() * seconds;
        const Vec3 motion = FromSolver(mover.getLinearVelocity() + gain) * seconds;
        if (!mover.isActive() || glm::length(motion) < kSweptMotion || mover.getRestitution() > 0) continue;
        for (int piece = 0; piece < std::ssize(mover.pieces); ++piece) {
            for (const ComingContact& contact : SweepScenery(*mover.pieces[piece].entry, motion))
                Predict(mover, piece, contact);
        }
    }
}

void PhysicsWorld::World::Predict(Mover& mover, int piece, const ComingContact& contact) {
    // The mover comes first, so the normal on B is the one pointing out of the scenery. The
    // positive distance lets the body close the room within the step but go no further.
    btPersistentManifold* manifold = dispatcher.getNewManifold(&mover, scenery.at(contact.scenery).get());
    m_predictiveManifolds.push_back(manifold);
    btManifoldPoint point{{0, 0, 0}, {0, 0, 0}, ToSolver(contact.normal), contact.room};
    point.m_positionWorldOnA = ToSolver(contact.point);
    point.m_positionWorldOnB = ToSolver(contact.sceneryPoint);
    point.m_index0 = piece;
    // The flag marks the point as predictive; Bullet otherwise expects it to lie within the
    // contact threshold.
    manifold->addManifoldPoint(point, true);
}

void PhysicsWorld::World::solveConstraints(btContactSolverInfo& info) {
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        // Removal moves the last point into the gap, so counting down skips none.
        for (int point = manifold.getNumContacts() - 1; point >= 0; --point) {
            if (!Admit(manifold, manifold.getContactPoint(point))) manifold.removeContactPoint(point);
        }
    }
    btDiscreteDynamicsWorld::solveConstraints(info);
}

bool PhysicsWorld::World::Admit(const btPersistentManifold& manifold, btManifoldPoint& point) {
    const btCollisionObject *objectA = manifold.getBody0(), *objectB = manifold.getBody1();
    Collider *a = ColliderOf(objectA, point.m_index0), *b = ColliderOf(objectB, point.m_index1);
    if (!a || !b || !a->MayMeet(*b)) return false;
    std::optional<Vec3> normal = FromSolver(point.m_normalWorldOnB);
    if (objectB->isStaticObject()) {
        normal = WithoutSeams(*a, *b, FromSolver(point.m_positionWorldOnB), *normal);
    } else if (objectA->isStaticObject()) {
        // The normal points from B to A, while WithoutSeams wants it out of the scenery, so it is
        // turned round and back again.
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

}  // namespace zorvers
