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
        object.Get<AnimationPlayer>()->AnimationPlay();
    else
        EnterTrapTrigger(object);
}

void ReplayPlayerController::OnTriggerExit(Collider& other) {
    if (!other.IsDestroyed()) LeaveTrapTrigger(other.Owner());
}

}  // namespace zorvers
