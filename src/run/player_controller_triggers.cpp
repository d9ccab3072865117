
/*
 * Answers what the hero touches. OnTriggerEnter and OnTriggerExit sort the contacts by tag, keep
 * the chain, spring and door flags that the movement code reads, and pass the remaining traps on.
 * Touching the bank ends the run, and the player mode decides how: a test, a validation, an attack
 * or a single level each has its own finish.
 */
#include "core/data/database.h"
#include "core/services/analytics.h"
#include "core/services/loading.h"
#include "core/ui/dialog_message.h"
#include "land/defense_data.h"
#include "land/editor/defense.h"
#include "land/editor/dialog_validate.h"
#include "land/traps/chain.h"
#include "land/traps/door_trap.h"
#include "land/traps/enemy.h"
#include "net/service.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/physics.h"
#include "run/animation_player.h"
#include "run/attack.h"
#include "run/path_reward.h"
#include "run/player_controller.h"
#include "run/player_health_manager.h"
#include "run/player_manager.h"
#include "run/replay/replay_manager.h"
#include "run/timer_system.h"
#include "run/trap_contacts.h"

namespace zorvers {
namespace {

bool IsRunUnderWay() {
    return PlayerManager::CurrentSituation == PlayerSituation::Alive ||
           PlayerManager::CurrentSituation == PlayerSituation::Waiting;
}

// Leaves out a replay, among others, so touching a dead zone there costs nothing.
bool HasHero(PlayerMode mode) {
    return mode == PlayerMode::Edit || mode == PlayerMode::Validation || mode == PlayerMode::Attack ||
           mode == PlayerMode::SinglePlayAttack;
}

// A land that is not valid yet is told to validate, with saving first if its path was changed. On
// a valid land a changed path is only reported, and an unchanged one adds the choice to go back to
// the castle.
void FinishTestRun() {
    const bool modified = Defense::IsPathModified();
    if (DefenseData::GetCurrentLandStatus() != LandStatus::Valid)
        DialogMessage::Show(modified ? "save_validate" : "just_validate", "ok", modified ? "sorry" : "congrates");
    else if (modified)
        DialogMessage::Show("path_changed", "ok", "congrates");
    else
        DialogMessage::Show("path_not_changed", "ok,back_castle", "congrates", {},
                            PlayerController::MessageBoxResultNoChange, "green,red");
    PlayerManager::GoToWaiting();
}

void FinishValidation() {
    // Taken once, so the service and the dialog get the same time.
    const int seconds = TimerSystem::GetTimePassed();
    Service::Instance->DefenseValidated(seconds, PlayerManager::instance->PlayerPath,
                                        ReplayManager::instance->GetValidationData());
    DialogValidate::Show(seconds);
    PlayerManager::instance->ValidationReachingBank();
    Analytics::DesingEvent("Defense:Validation:Success");
    // Comes after GetValidationData, so the recording is read before it is stopped.
    ReplayManager::instance->Stop();
}

void FinishAttack() {
    Attack::instance->ShowGhost = false;
    PlayerManager::instance->ReachingBankActions();
    Service::Instance->FinishAttack(true, ReplayManager::instance->GetAttackData(true));
    ReplayManager::instance->Stop();
}

void FinishSingleLevel() {
    PlayerManager::instance->ReachingBankActions();
    Service::Instance->AttackSuccessfullSinglePlay();
    Analytics::DesingEvent("Attack:SingleLevel:Success");
}

}  // namespace

void PlayerController::OnTriggerEnter(Collider& other) {
    // A dead hero's contacts are ignored on entry and exit alike, so OnRetry has to reset what an
    // exit would have.
    if (other.IsDestroyed() || !IsRunUnderWay()) return;
    const Object& object = other.Owner();
    const std::string& tag = object.tag;
    if (tag == "Chain") {
        // Both flags and the chain are set together, because CheckChain drops an area that has no
        // chain.
        isGrabbingNewChain = isInChainArea = true;
        connectedChain = object.GetInParent<Chain>();
    } else if (tag == "Spring") {
        SpringJump(other);
    } else if (tag == "Bank") {
        ReachBank(other);
    } else if (tag == "Reward") {
        object.Get<PathReward>()->Collect();
    } else if (tag == "DeadZone") {
        if (HasHero(Database::PlayerMode)) PlayerHealthManager::instance->ImpactDeadZone();
    } else {
        EnterTrap(object);
    }
}

void PlayerController::EnterTrap(const Object& trap) {
    // Stored before the contact is handled, so that the handler already finds this trap as the
    // last one touched.
    if (trap.tag == "Enemy" || trap.tag == "DamageArea" || trap.tag == "Bomb") enemy = trap.GetInParent<Enemy>();
    if (trap.tag != "DoorTrap") return EnterTrapTrigger(trap);
    // Remembered so that OnRetry can close the door if the hero dies before it reaches the closing
    // trigger.
    currentOpenDoorTrap = trap.Get<DoorTrap>();
    currentOpenDoorTrap->Open();
}

void PlayerController::OnTriggerExit(Collider& other) {
    if (other.IsDestroyed() || !IsRunUnderWay()) return;
    const Object& object = other.Owner();
    const std::string& tag = object.tag;
    if (tag == "Chain") {
        // Does not change the state itself; the next CheckChain sends Fall if the hero was still
        // climbing.
        ResetChainStatus();
    } else if (tag == "Spring") {
        isInTrampolineArea = false;
    } else if (tag == "DoorTrapCloseTrigger") {
        object.GetInParent<DoorTrap>()->Close();
        currentOpenDoorTrap = {};
    } else {
        LeaveTrapTrigger(object);
    }
}

void PlayerController::SpringJump(Collider& spring) {
    // One launch for each visit: the flag holds until the hero leaves the spring's trigger or a
    // retry clears it.
    if (isInTrampolineArea) return;
    const Bounds bounds = spring.WorldBounds();
    // Looks up from head height a quarter of the spring's width off its middle: for a width of 2,
    // that is 0.5 to the given side.
    const auto roofed = [&](float side) {
        const Vec3 head = spring.Owner().Position() + Vec3{side * bounds.Size().x / 4, capsule->Height(), 0};
        return Physics::Raycast({head, kUp}, kHeadRoom, BlockingLayer).has_value();
    };
    // A roof over one half still leaves room to launch; only a roof over both stops it.
    if (roofed(1) && roofed(-1)) return;

    // Landing first lets the launch count as a jump from the ground, even when the hero dropped in
    // from the air.
    ChangeState(Command::Land);
    ChangeState(Command::Jump);
    Halt();
    // Evens out where the hero touched the spring: with its middle 0.3 below the feet, the impulse
    // is 19.8 - 0.3 = 19.5 for a jumpHeight of 13.2.
    body->AddImpulse(kUp * (bounds.Center().y - Owner().Position().y + 1.5f * jumpHeight));
    spring.Owner().Get<AnimationPlayer>()->AnimationPlay();
    isInTrampolineArea = true;
}

void PlayerController::ReachBank(Collider& bank) {
    // Switched off first, so a second contact cannot finish the same run twice.
    bank.SetEnabled(false);
    // The model leaves for the door, and the bare capsule must not slide on in a trail of dust.
    Halt();
    RunningParticle->Stop();
    switch (Database::PlayerMode) {
        case PlayerMode::Edit: FinishTestRun(); break;
        case PlayerMode::Validation: FinishValidation(); break;
        case PlayerMode::Attack: FinishAttack(); break;
        case PlayerMode::SinglePlayAttack: FinishSingleLevel(); break;
        default: break;
    }
}

void PlayerController::MessageBoxResultNoChange(int result) {
    // Result 1 leaves for the castle; any other answer keeps the player on the land.
    if (result == 1) Loading::LoadScene("Castle");
}

}  // namespace zorvers
