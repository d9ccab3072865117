/*
 * Offers named operations that make the hero laugh, speak or sound the bank's door, and lets a
 * double tap skip the victory.
 */
#include "run/bank_arrival.h"

#include "core/services/audio_manager.h"
#include "core/services/dialog_manager.h"
#include "run/player_manager.h"

namespace zorvers {

std::vector<NamedOperation> ReachingBankController::Operations() {
    return {{"LaughPlayer", [](auto&) { DialogManager::Instance->Laugh(); }},
            {"ReachingSay", [](auto&) { DialogManager::Instance->Say(DialogSituation::Bank); }}};
}

std::vector<NamedOperation> BankDoorController::Operations() {
    // Starting from the base list keeps the laugh and the speech available to the door's clips.
    std::vector<NamedOperation> operations = ReachingBankController::Operations();
    operations.push_back({"OpeningDoorSound", [](auto&) { AudioManager::PlaySoundSingle("ReachingBankDoor"); }});
    return operations;
}

void SkipReachingAnimation::OnClicked() {
    // The pending empty call serves as the first tap's memory; once it has run, the next tap
    // counts as a first one again.
    const bool pressed = IsCallPending("SecondTapWindow");
    if (!pressed) return CallLater("SecondTapWindow", 1, [] {});
    PlayerManager::instance->SkipReachingBankAnimation();
    Owner().Destroy();
}

}  // namespace zorvers
