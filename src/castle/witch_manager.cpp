/*
 * Triggers the witch's and the crow's animations along with a burst at WitchFrontPosition;
 * `instance` must be set before StartUnlocking is called.
 */
#include "castle/witch_manager.h"

#include "castle/collect_particle.h"
#include "platform/animation/animator.h"

namespace zorvers {

Ref<Object> WitchManager::StartUnlocking() {
    instance->myAnimator->SetTrigger("StartUnlocking");
    instance->crowAnimator->SetTrigger("Wing");
    CollectParticle::Spawn(instance->WitchFrontPosition->Position());
    return instance->WitchFrontPosition;
}

}  // namespace zorvers
