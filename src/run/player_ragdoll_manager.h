#pragma once

#include "core/data/enums.h"
#include "platform/scene/object.h"

namespace zorvers {

/// The limp figure that takes the place of a hero killed by force.
class PlayerRagdollManager : public Component {
public:
    Ref<Object> MainBip;

    void ExplosionForce(float force, Vec3 position, float radius);

private:
    void OnUpdate() override;
};

/// A hero's ragdoll as a new child, at a world pose.
PlayerRagdollManager& AddHeroRagdoll(Object& parent, Hero hero, Vec3 position, Quat rotation);

}  // namespace zorvers
