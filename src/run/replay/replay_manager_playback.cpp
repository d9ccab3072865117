/*
 * Plays a recorded attack back on the defender's land. A packed record is unpacked and stored, the
 * land's scene is loaded and built from it, and a puppet is then handed one recorded frame at a
 * time until the frames run out. The ending is either the arrival at the bank or the death that
 * the record holds. The record has to be in place before ShowReplayLand and StartReplay, since
 * both take what they show from it.
 */
#include "core/data/database.h"
#include "core/services/audio_manager.h"
#include "core/services/dialog_manager.h"
#include "core/services/loading.h"
#include "core/ui/dialog_message.h"
#include "land/editor/ui_manager_defense.h"
#include "land/other_defense.h"
#include "run/player_health_manager.h"
#include "run/player_manager.h"
#include "run/replay/replay_manager.h"
#include "run/replay/replay_mode_ui.h"
#include "run/replay/replay_player_controller.h"
#include "shop_social/notifications.h"

namespace zorvers {

float ReplayManager::HorizontalAxis() { return instance ? instance->previous.horizontalAxis : 0; }

void ReplayManager::OnReplayDataRecieved(int attackerCups, int defenderCups, const std::string& packedAttack) {
    std::optional<AttackRecord> received = AttackRecord::Unpack(packedAttack);
    // A record that can't be unpacked leaves the stored record, the player mode and the scene as
    // they were. Only the message is shown, and the blocker and the connection indicator are taken
    // away.
    if (!received) {
        DialogMessage::Show("no_replay", "ok", "sorry", Database::GetIcon("Cross"));
        Loading::RaycasterBlockerState(false);
        if (Notifications::instance) Notifications::HideConnectionIndicator();
        return;
    }
    record = std::move(*received);
    attackerCup = attackerCups;
    defenderCup = defenderCups;
    // A record that names no hero keeps the one already set.
    attackerHero = record.attackerHero.value_or(attackerHero);
    DefenderCups = record.defender.cups;
    IntroAnimationIndex = record.introAnimationIndex;
    Database::PlayerMode = PlayerMode::Replay;
    Loading::LoadScene("DefenseEditor");
}

void ReplayManager::ShowReplayLand() {
    OtherDefense::instance->Load(record.userLandItems, record.pathRewards, record.eachPathRewardAmount, DefenderCups);
    Loading::FadeOut();
}

void ReplayManager::StartReplay(ReplayPlayerController& puppet) {
    replayPlayerController = puppet;
    // Needs a record with at least one frame, since front() has no meaning on an empty list.
    puppet.Init(record.frames.front());
    PlayerHealthManager::instance->SetReplayHealth(record.attackerMaxHealth, record.attackerCurrentHealth);
    ReplayModeUI::instance->Init(record.defender, record.attacker,
                                 static_cast<float>(record.frames.size()) * Frame::kSeconds, attackerCup, defenderCup);
    UIManagerDefense::instance->SetCanvas(PlayerMode::Replay);
    Begin(zorvers::ReplaySituation::Replay);
}

void ReplayManager::OnUpdate() {
    if (ReplaySituation != zorvers::ReplaySituation::Replay) return;
    // The scene was left in the middle of the replay.
    if (!replayPlayerController) return Stop();
    // The counter is the index of the next frame. With 3 frames it plays 0, 1 and 2, and at 3 the
    // replay ends without waiting for another frame to fall due.
    if (counter == std::ssize(record.frames)) return FinishReplay();
    if (!IsFrameDue()) return;
    const Frame& frame = record.frames[counter++];
    // A frame carries changes, so it is merged into the state so far, from which HorizontalAxis
    // answers.
    previous.ChangeDeltaValues(frame);
    replayPlayerController->ProcessReplay(frame);
}

void ReplayManager::FinishReplay() {
    Stop();
    ReplayModeUI& screen = *ReplayModeUI::instance;
    ReplayModeUI::DefaultSpeed();
    // No recorded death means that the attacker reached the bank, which is a defeat for the
    // defence.
    if (!record.playerDeath) {
        screen.EndReplay(true);
        PlayerManager::instance->ReplayReachingBankActions();
        return AudioManager::PlaySoundSingle("ReplayDefeatDefense");
    }
    ActOutDeath(*record.playerDeath);
    screen.EndReplay(false);
    AudioManager::PlaySoundSingle("ReplayVictoryDefense", 0.3f);
    DialogManager::Instance->dialogSpeaker = DialogSpeaker::Witch;
    DialogManager::Instance->Laugh();
}

void ReplayManager::ActOutDeath(const PlayerDeath& death) const {
    PlayerManager& run = *PlayerManager::instance;
    PlayerHealthManager& health = *PlayerHealthManager::instance;
    run.ReplayPlayerDie();
    health.ChangeHealthToZero();
    // Three ids have an ending of their own. Any other value is acted out from the whole death
    // record, so a new special id needs its own case here.
    switch (death.PlayerDeathTypeIndex) {
        case PlayerHealthManager::DEAD_ZONE_ITEM_ID: return health.ReplayPlayerDeathNonEnemy();
        case PlayerHealthManager::NO_TIME_ITEM_ID: return run.TimeIsOverRagdollRaction(true);
        case PlayerHealthManager::SURRENDER_ITEM_ID: return run.SurrenderRagdollReaction(true);
        default: return health.ReplayPlayerDeathState(death);
    }
}

}  // namespace zorvers
