/*
 * Carries bodies and joints between the game and the solver. Push writes an object's pose, shape
 * and settings into its Mover before the step, and Pull writes the solver's result back after it.
 * Both keep the pose on which the two sides last agreed, which is how the next Push tells a move
 * by the game from one by the solver. Joints are mirrored after all bodies are pushed, each tied
 * to another Mover or to a fixed post.
 */
#include <memory>

#include "platform/physics/physics.h"
#include "platform/physics/simulation_world.h"

namespace zorvers {

using namespace physics_detail;

namespace {

// Bullet's default is 10 passes; joints get more, as chains of them settle slowly.
constexpr int kJointIterations = 30;

}  // namespace

// Rebuilds the compound only if a collider was added, removed, reordered or moved within the body,
// because a rebuild throws away the cached contacts and wakes the body.
bool PhysicsWorld::World::Reshape(Mover& mover, Vec3 position, Quat frame) {
    const Quat inverse = glm::conjugate(frame);
    const auto localShape = [&](const Space::Entry& entry) {
        Volume local = entry.shape;
        local.center = inverse * (local.center - position) - mover.offset;
        local.rotation = inverse * local.rotation;
        // A capsule is the same however it is turned about its own axis.
        const Vec3 axis = local.half.y > 0 ? local.rotation * kUp : kUp;
        // An axis and its opposite describe the same capsule, so one of the two is picked. The
        // uneven weights also decide for axes that lie flat: (-1, 0, 0) scores -0.37 and becomes
        // (1, 0, 0).
        const Vec3 along = axis * Sign(axis.y + 0.37f * axis.x + 0.61f * axis.z);
        // The shortest turn from up to that axis, built from 1 + their dot product and their cross
        // product. The choice of sign keeps the axis from pointing straight down, where this would
        // be zero.
        if (!local.box) local.rotation = glm::normalize(Quat{1 + along.y, along.z, 0, -along.x});
        return local;
    };
    bool same = mover.pieces.size() == mover.solids.size();
    for (std::size_t i = 0; same && i < mover.solids.size(); ++i) {
        Mover::Piece& piece = mover.pieces[i];
        // Renewed even when nothing has changed, since the sweep reads the entry later in this
        // step and the old pointer may be out of date.
        piece.entry = mover.solids[i];
        same = piece.collider == piece.entry->collider && !piece.local.DiffersFrom(localShape(*piece.entry));
    }
    if (same) return false;

    if (mover.isInWorld()) getPairCache()->cleanProxyFromPairs(mover.getBroadphaseHandle(), &dispatcher);
    while (mover.compound.getNumChildShapes() > 0) mover.compound.removeChildShapeByIndex(0);
    // Adding children only widens the compound's bounds, so they are reset while it is empty.
    mover.compound.recalculateLocalAabb();
    mover.pieces.clear();
    for (const Space::Entry* entry : mover.solids) {
        const Volume local = localShape(*entry);
        // Pieces and children are added in the same order, so a contact's child index is also the
        // index into pieces, on which ColliderOf relies.
        mover.pieces.push_back({entry, entry->collider, local, MakeShape(local)});
        mover.compound.addChildShape(ToSolver(local.center, local.rotation), mover.pieces.back().shape.get());
    }
    return true;
}

void PhysicsWorld::World::Push(Body& body, Mover& mover) {
    const Vec3 position = body.Owner().Position();
    // The solver does not hear of a locked body's facing, which the game turns in every frame.
    const Quat frame = body.lockRotation ? Quat{} : body.Owner().Rotation();
    const bool fresh = !mover.isInWorld();
    if (fresh && !body.lockRotation) {
        // The plain average of the solids' centres, whatever their sizes: centres at 0 and 1 along
        // x give 0.5. It is set once, before the body enters the world, and stays zero for a
        // locked body.
        for (const Space::Entry* entry : mover.solids)
            mover.offset += glm::conjugate(frame) * (entry->shape.center - position) / float(mover.solids.size());
    }
    // Pull stored the position it left behind, so a difference here means that something else has
    // moved the object since.
    const bool displaced = Differ(position, mover.position);
    const bool placed = fresh || displaced || Differ(frame, mover.rotation);
    if (placed) mover.setCenterOfMassTransform(ToSolver(position + frame * mover.offset, frame));
    // The flag is read first so that it is cleared in every step, displaced or not.
    if (!std::exchange(body.gliding, false) && displaced) body.Jump();
    const bool reshaped = Reshape(mover, position, frame);

    if (body.lockZ) body.velocity.z = 0;
    if (body.lockRotation) body.angularVelocity = Vec3{0};
    // Pull copies the velocities out unchanged, so an exact comparison finds only later changes.
    // Waking the body without one would never let it sleep.
    const bool pushed = body.force != Vec3{0} || body.velocity != FromSolver(mover.getLinearVelocity()) ||
                        body.angularVelocity != FromSolver(mover.getAngularVelocity());
    if (placed || reshaped || pushed || !body.maySleep) mover.activate(true);

    btVector3 inertia{0, 0, 0};
    if (!mover.pieces.empty()) mover.compound.calculateLocalInertia(body.mass, inertia);
    // Thin links and limbs would spin faster than their joints can follow.
    inertia.setMax(ToSolver(Vec3{0.08f * body.mass}));
    mover.setMassProps(body.mass, inertia);
    // setMassProps stores only the local inertia; the solver uses the world one, which is derived
    // here from the current rotation.
    mover.updateInertiaTensor();
    mover.setLinearFactor({1, 1, body.lockZ ? 0.f : 1.f});
    mover.setAngularFactor(body.lockRotation ? 0.f : 1.f);
    mover.setFriction(body.friction);
    mover.setRestitution(body.bounce);
    mover.setDamping(body.damping, body.angularDamping);
    mover.setLinearVelocity(ToSolver(body.velocity));
    mover.setAngularVelocity(ToSolver(body.angularVelocity));
    // Taken out of the body so that it acts for one step. The linear factor must be set by now, as
    // Bullet applies it to the force at this point.
    mover.applyCentralForce(ToSolver(std::exchange(body.force, Vec3{0})));
    if (fresh) addRigidBody(&mover);
    // addRigidBody gives the body the world's gravity, so its own has to be set afterwards.
    mover.setGravity({0, body.useGravity ? -Physics::kGravity : 0, 0});
    mover.before = mover.getWorldTransform();
    mover.position = position;
    mover.rotation = frame;
}

void PhysicsWorld::World::Pull(Body& body, Mover& mover) {
    body.velocity = FromSolver(mover.getLinearVelocity());
    body.angularVelocity = FromSolver(mover.getAngularVelocity());
    Object& object = body.Owner();
    const btTransform& place = mover.getWorldTransform();
    // The position is checked too because an ancestor pulled earlier may have carried this object
    // along, though the solver left its body in place.
    if (place == mover.before && !Differ(object.Position(), mover.position)) return;
    const Quat frame = body.lockRotation ? Quat{} : FromSolver(place.getRotation());
    if (!body.lockRotation) object.SetRotation(frame);
    // Goes back from the centre of mass to the pivot: with an offset of 0.5 along y and no turn, a
    // centre at height 1.5 puts the object at 1.
    object.SetPosition(FromSolver(place.getOrigin()) - frame * mover.offset);
    mover.position = object.Position();
    mover.rotation = frame;
}

// Null for no body and for a kinematic one, neither of which has a mover.
Mover* PhysicsWorld::World::MoverOf(const Body* body) {
    const auto found = movers.find(body);
    return found == movers.end() ? nullptr : found->second.get();
}

void PhysicsWorld::World::Mirror(Joint& joint) {
    Object& object = joint.Owner();
    Mover* mover = MoverOf(Space::BodyOver(object));
    if (!mover) return;
    Mover* holderMover = MoverOf(joint.connected.Get());
    const Object* holder = joint.connected ? &joint.connected->Owner() : object.Parent().Get();
    const Vec3 pin = object.ToWorld(joint.anchor);
    // Fixed when the joint is first mirrored and kept in the holder's space, so later drift of the
    // body does not shift the place it is held to.
    if (!joint.socket) {
        joint.socket = {holder ? holder->ToLocal(pin) : pin,
                        holder ? glm::conjugate(holder->Rotation()) * object.Rotation() : object.Rotation()};
    }
    auto found = links.find(&joint);
    if (found != links.end() && holderMover) {
        // Both frames are fixed to their bodies, so an existing link between the same movers needs
        // no update.
        if (&found->second->constraint->getRigidBodyB() == holderMover) return;
        Forget(joint);
        found = links.end();
    }
    const auto [position, rotation] = *joint.socket;
    const btTransform socket =
        holder ? ToSolver(holder->ToWorld(position), holder->Rotation() * rotation) : ToSolver(position, rotation);
    // The solver does not move the post, so it is carried to wherever the holder is now.
    if (found != links.end()) return found->second->post.setCenterOfMassTransform(socket);

    Link& link = *(links[&joint] = std::make_unique<Link>());
    link.post.setCenterOfMassTransform(socket);
    btRigidBody& other = holderMover ? *holderMover : link.post;
    auto constraint = std::make_unique<btGeneric6DofSpring2Constraint>(
        *mover, other, mover->getWorldTransform().inverseTimes(ToSolver(pin, object.Rotation())),
        other.getWorldTransform().inverseTimes(socket));
    // A lower limit above the upper one leaves an axis free.
    const Joint::Limits limits = joint.limits.value_or(Joint::Limits{Vec3{1}, Vec3{-1}});
    // The linear limits keep their default of zero, which pins the two points together.
    constraint->setAngularLowerLimit(ToSolver(glm::radians(limits.low)));
    constraint->setAngularUpperLimit(ToSolver(glm::radians(limits.high)));
    // Axes 0 to 2 are the linear ones. Points 0.1 apart are to close by about 0.06 in a step.
    for (int axis = 0; axis < 3; ++axis) constraint->setParam(BT_CONSTRAINT_STOP_ERP, 0.6f, axis);
    constraint->setOverrideNumSolverIterations(kJointIterations);
    link.constraint = std::move(constraint);
    // The flag turns off collisions between the two linked bodies.
    addConstraint(link.constraint.get(), true);
}

}  // namespace zorvers
