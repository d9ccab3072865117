#include "run/replay/replay_player_controller.h"

#include "platform/physics/collider.h"
#include "run/animation_player.h"
#include "run/path_reward.h"
#include "run/trap_contacts.h"

namespace zorvers {

float ReplayPlayerController::PlayerCenterPoint() const { return Owner().Get<CapsuleCollider>()->Height() / 2; }

void ReplayPlayerController::OnTriggerEnter(Collider& other) {
    if (other.IsDestroyed()) return;
    const Object& object = other.Owner();
    if (object.tag == "Reward")
        object.Get<PathReward>()->Collect();
    else if (object.tag == "Spring")
        EnterSpring(other.Owner());
    else
        EnterTrapTrigger(object);
}

void ReplayPlayerController::OnTriggerExit(Collider& other) {
    if (other.IsDestroyed()) return;
    if (other.Owner().tag == "Spring")
        LeaveSpring();
    else
        LeaveTrapTrigger(other.Owner());
}

void ReplayPlayerController::EnterSpring(Object& spring) {
    // The spring's first child is the flash of its pad, and the second the body that squashes.
    trampolinesPlatform = spring.ChildCount() > 0 ? spring.Child(0) : Ref<Object>{};
    trampolinesBase = spring.ChildCount() > 1 ? spring.Child(1) : Ref<Object>{};
    spring.Get<AnimationPlayer>()->AnimationPlay();
}

void ReplayPlayerController::LeaveSpring() {
    // A bounce cut short must not leave the pad lit or its body squashed sideways.
    if (!trampolinesPlatform) return;
    trampolinesPlatform->SetActive(false);
    if (trampolinesBase) {
        const Vec3 scale = trampolinesBase->LocalScale();
        trampolinesBase->SetLocalScale({1, scale.y, scale.z});
    }
}

}  // namespace zorvers
