/*
 * Builds a ragdoll in two passes: first a body and capsule for each limb, then the joints between
 * them. The second pass relies on colliders[i] belonging to limbs[i].
 */
#include "platform/physics/ragdoll.h"

#include "platform/base/assets.h"
#include "platform/physics/collider.h"

namespace zorvers {

void MakeRagdoll(Object& model, const std::vector<Limb>& limbs, float limbMass) {
    const BuildScope scope;
    std::vector<Collider*> colliders;
    for (const Limb& limb : limbs) {
        const Ref<Object> node = model.FindDeep(limb.node);
        if (!node) throw AssetError{model.Path() + " has no node '" + limb.node + "' for its ragdoll"};
        Body& body = node->Add<Body>();
        body.mass = limbMass;
        body.friction = 0.7f;
        body.damping = 0.05f;
        body.angularDamping = 0.8f;
        body.maySleep = true;
        auto& capsule = node->Add<CapsuleCollider>(limb.radius, glm::length(limb.tip), limb.tip * 0.5f, limb.tip);
        // Ignoring the earlier capsules is enough, as one entry covers a pair in both directions.
        for (Collider* other : colliders) capsule.Ignore(*other);
        colliders.push_back(&capsule);
    }
    // A separate pass, so that limbs may be listed in any order: each body exists before a joint
    // looks for it.
    for (std::size_t i = 0; i < limbs.size(); ++i) {
        Object& node = colliders[i]->Owner();
        const Ref<Body> above = node.Parent()->GetInParent<Body>();
        // A topmost limb stays unjoined, even if something outside the model that carries it has a
        // body.
        if (!above || !above->Owner().IsInside(model)) continue;
        Joint& joint = node.Add<Joint>();
        joint.connected = above;
        joint.limits = limbs[i].limits;
    }
}

}  // namespace zorvers
