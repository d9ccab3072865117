/*
 * Closes a run at the bank, by death or by surrender, and brings up the dialog that follows.
 * EndRun is the common stop for sampling, clock, joystick and traps, and EndAttack adds what an
 * attack must clear from the screen. An arrival at the bank plays a cinematic whose end or skip
 * opens the success dialog, while a death schedules the fail dialog. The ragdoll and the marker of
 * a death are also made here.
 */
#include <fmt/format.h>

#include "core/services/audio_manager.h"
#include "core/services/loading.h"
#include "core/ui/dialog_message.h"
#include "land/editor/dialog_validate.h"
#include "land/editor/ui_manager_defense.h"
#include "net/service.h"
#include "platform/animation/animator.h"
#include "platform/animation/clip_player.h"
#include "platform/base/random.h"
#include "platform/scene/templates.h"
#include "rewards/dialog_finish_attack.h"
#include "run/attack.h"
#include "run/bank_arrival.h"
#include "run/camera_target_follow.h"
#include "run/character_handler.h"
#include "run/player_controller.h"
#include "run/player_manager.h"
#include "run/player_ragdoll_manager.h"
#include "run/replay/ghost_player_controller.h"
#include "run/replay/replay_manager.h"
#include "run/replay/replay_player_controller.h"
#include "run/timer_system.h"
#include "tutorial/tutorial_manager.h"

namespace zorvers {

namespace {

const Vec3 kVictoryPlace{54.664f, 6.06f, -0.273f};
/// A body that fell further would lie out of its owner's sight.
constexpr float kLowestBodyY = -18;

float GetVictoryAnimationLength(const Animator& animator, int index) {
    // Clip names count from 1, so index 0 reads victory_1. A clip that is not found counts as 4
    // seconds.
    return animator.ClipLength(fmt::format("victory_{}", index + 1)).value_or(4);
}

}  // namespace

void PlayerManager::EndRun(PlayerSituation outcome) {
    StopRoutine(pathSampling);
    TimerSystem::StopTimer();
    CurrentSituation = outcome;
    JoystickCanvas->SetActive(false);
    DeactiveTraps();
}

void PlayerManager::EndAttack(PlayerSituation outcome) {
    EndRun(outcome);
    UIManagerDefense::instance->ShowSuccessRate(false, 0);
    DialogMessage::ForceClose();
    // A tutorial hint about the way ahead has nothing left to point at once the run is over, and would stay up
    // through the bank's cinematic or the fall.
    if (TutorialManager::instance) TutorialManager::instance->ClearHint();
    if (Attack::instance->ShowGhost && ghostPlayerController) ghostPlayerController->DestroyGhost();
}

void PlayerManager::ReachingBankActions() {
    // Fills delayBeforeSuccessDialog, which the routine started further down takes as its wait, so
    // it has to run before that.
    ReachingBankCharacter(*playerController->character);
    EndAttack(PlayerSituation::End);

    CinematicFrame->SetActive(true);
    ReachingBankSkip->SetActive(true);
    // The cinematic plays on a clear screen: surrender and the menu have no use once the bank is reached.
    UIManagerDefense& hud = *UIManagerDefense::instance;
    hud.ShowSurrenderButton(false);
    hud.ApearAttackUI(false, true);
    ClipPlayer& bars = *CinematicFrame->Get<ClipPlayer>();
    // Backwards, the bars come in; SuccessDialog sets the speed to 1 to send them away.
    bars.speed = -1;
    bars.Restart("Frames");

    StartRoutine(DelayBeforeSuccessDialog(delayBeforeSuccessDialog));
    AudioManager::StopBackGroundMusic();
    AudioManager::SpecialPlayer("Victory02");
}

void PlayerManager::ReachingBankCharacter(CharacterHandler& character) {
    character.ActiveRootMotion(true);
    Object& model = character.Owner();
    // Detached from the runner, the model can be placed at the bank without moving him.
    model.SetParent({});
    model.SetPosition(kVictoryPlace);
    model.SetWorldEuler({0, 90, 0});
    model.Add<ReachingBankController>();

    const CharacterData& data = GetCharacterData(currentHero);
    bankDoorAnim->SetController(data.bankAc);
    // One draw serves both animators, so hero and door get the same variant. The index is set
    // before the trigger, so that the transition already finds it.
    const int index = Random().Range(0, data.victoryAnimationsCount);
    for (const Ref<Animator>& animator : {character.animator, bankDoorAnim}) {
        animator->SetInt("victory_idx", index);
        animator->SetTrigger("victory");
    }
    delayBeforeSuccessDialog = GetVictoryAnimationLength(character.GetAnimator(), index);

    FollowerCamera->SetEnabled(false);
    cameraAnimator->SetEnabled(true);
    cameraAnimator->applyRootMotion = false;
    cameraAnimator->SetTrigger("Reaching");
}

Routine PlayerManager::DelayBeforeSuccessDialog(float delay) {
    co_await Seconds(delay);
    if (!DialogFinishAttack::recieved) Loading::ShowIndicator();
    co_await NextFrame();
    Loading::HideIndicator();
    // After a skip the dialog is already open, and SkipAnimation keeps this routine, which still
    // runs to its end, from opening it a second time.
    if (!SkipAnimation) SuccessDialog();
}

void PlayerManager::SuccessDialog() {
    if (ReachingBankSkip) ReachingBankSkip->Destroy();
    DialogFinishAttack::ReachedBank();
    if (!CinematicFrame) return;
    ClipPlayer& bars = *CinematicFrame->Get<ClipPlayer>();
    bars.speed = 1;
    bars.Restart("Frames");
    CinematicFrame->DestroyAfter(bars.Length());
}

void PlayerManager::SkipReachingBankAnimation() {
    if (!DialogFinishAttack::recieved) return;
    SkipAnimation = true;
    SuccessDialog();
}

void PlayerManager::ValidationReachingBank() {
    // Has to come first: OnWaiting sets the situation to Waiting and wakes the traps, and EndRun
    // then sets End and stops them. Reversed, the finished run would be left waiting with active
    // traps.
    GoToWaiting();
    EndRun(PlayerSituation::End);
}

void PlayerManager::ReplayReachingBankActions() { ReachingBankCharacter(*replayPlayerController->character); }

void PlayerManager::AttackPlayerDie(float dialogDelay) {
    playerController->SetPlayerDirectionOnRetry();
    EndAttack(PlayerSituation::Dead);
    DelayBeforeFailDialog(dialogDelay);
    cameraAnimator->SetEnabled(false);
}

void PlayerManager::DelayBeforeFailDialog(float delay) {
    // A scheduled call, which unlike a routine still comes when the run's object is switched off meanwhile.
    CallLater("DelayBeforeFailDialog", delay, [] {
        // Counted when the dialog comes and not at the death, so code that runs in between still
        // sees the old RetryCount.
        ++Attack::instance->RetryCount;
        DialogFinishAttack::Fail();
    });
}

void PlayerManager::ValidationPlayerDie(float dialogDelay) {
    EndRun(PlayerSituation::Dead);
    CallLater("FailDialog", dialogDelay, [] { DialogValidateFail::Show(); });
}

// ReplayPlayerEntranceAfterActions starts no sampling and shows no joystick, so these two steps of
// EndRun are enough.
void PlayerManager::ReplayPlayerDie() {
    CurrentSituation = PlayerSituation::Dead;
    DeactiveTraps();
}

void PlayerManager::SaveDeathOnServer(int deathByItemID) {
    Vec3 position = playerController->Owner().Position();
    // A fall to y = -40 is sent as -18, while -5 goes unchanged.
    position.y = std::max(position.y, kLowestBodyY);
    Service::Instance->AttackerDeath(position, deathByItemID, ReplayManager::instance->GetAttackData(false));
}

void PlayerManager::RagdollReaction(float expForce, Vec3 expPosition, float expRadius, bool replay) {
    Object& runner = replay ? replayPlayerController->Owner() : playerController->Owner();
    PlayerRagdollManager& limp = AddHeroRagdoll(Owner(), currentHero, runner.Position(), runner.Rotation());
    ragdoll = limp.Owner();
    // The ragdoll has already taken over position and rotation. The puppet is destroyed, but the
    // live hero is only switched off, since a retry uses him again.
    if (replay)
        runner.Destroy();
    else
        runner.SetActive(false);
    limp.ExplosionForce(expForce, expPosition, expRadius);
}

void PlayerManager::SurrenderRagdollReaction(bool replay) {
    RagdollReaction(100, playerController->Owner().Position(), 4, replay);
}

Ref<Object> PlayerManager::CreateDeadBody() {
    // A death in the dead zone makes no ragdoll, so the hero's own position serves. Vec2 drops the
    // depth, and the marker is put at z = -2.5 instead.
    const Vec2 place = ragdoll ? ragdoll->Position() : playerController->Owner().Position();
    return Instantiate("Prefabs/DeathMarker", {place, -2.5f}, {}, Owner());
}

}  // namespace zorvers
