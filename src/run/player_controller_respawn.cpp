
/*
 * Brings the hero back, either to its last ground within a run or to the entrance for a new try,
 * and makes it blink while it is invincible. State left over from the former run must be cleared
 * by hand here, because OnTriggerExit ignores a hero that is dead.
 */
#include "core/data/database.h"
#include "land/editor/ui_manager_defense.h"
#include "land/traps/door_trap.h"
#include "platform/physics/physics.h"
#include "run/character_handler.h"
#include "run/input_manager.h"
#include "run/player_controller.h"
#include "run/player_health_manager.h"

namespace zorvers {

void PlayerController::PlayerRespawn() {
    playerRespawnPosition.z = 0;
    Owner().SetPosition(playerRespawnPosition);
    // The check looks down from where the hero is, so it must be moved first. If its old ground is
    // gone, it starts from the entrance instead.
    if (!IsOnPlatform()) Owner().SetPosition(PlayerEntryPoint->Position());
    Halt();
}

void PlayerController::SetPlayerDirectionOnRetry() {
    horizontalAxis = 0;
    playerDesiredDirection = Euler(0, 90, 0);
    Owner().SetLocalRotation(playerDesiredDirection);
    playerDirection = kRight;
    moveVector = {};
    Halt();
    horizontalMoveFriction = groundHorizontalMoveFriction;
    InputManager::ResetJoystick();
}

void PlayerController::OnRetry() {
    Owner().SetActive(true);
    playerRespawnPosition = PlayerEntryPoint->Position();
    Owner().SetPosition(playerRespawnPosition);
    character->GetRenderer().SetActive(true);
    // Called for the blinking alone; it takes no health.
    OnTakeDamage(false, true);
    PlayerHealthManager::instance->SetPlayerHealth();
    if (UIManagerDefense::instance) {
        UIManagerDefense::instance->ApearAttackUI(true, false);
        UIManagerDefense::instance->ResetSurrenderBtn();
    }
    // A hero that died inside these never heard itself leave them.
    ResetChainStatus();
    isInTrampolineArea = false;
    if (currentOpenDoorTrap) currentOpenDoorTrap->Close();
}

void PlayerController::OnTakeDamage(bool, bool invinsible) {
    if (!invinsible || Database::PlayerMode == PlayerMode::Validation) return;
    // Two routines at once would switch the model on and off against each other.
    StopRoutine(blink);
    blink = StartRoutine(InvincibleEffect());
}

Routine PlayerController::InvincibleEffect() {
    // 1.4 s in steps of 0.1 s makes about 14; even steps hide the model and odd ones show it.
    const int steps = static_cast<int>(hitInvincibilityDuration / hitInvincibleBlinkTime);
    for (int step = 0; step < steps; ++step) {
        character->GetRenderer().SetActive(step % 2 == 1);
        co_await Seconds(hitInvincibleBlinkTime);
    }
    // An odd number of steps ends on a hidden one, so the model is switched on here.
    character->GetRenderer().SetActive(true);
}

}  // namespace zorvers
