/*
 * Drives the blade from the hero's situation on every update, playing it while Alive and stopping
 * it when Dead. In Edit mode it also listens for the hero's waiting, and OnDisable drops those
 * listeners again.
 */
#include "land/traps/rotaiting_blade.h"

#include "core/data/database.h"
#include "platform/animation/clip_player.h"
#include "platform/audio/audio_source.h"
#include "run/player_manager.h"

namespace zorvers {

void RotaitingBlade::OnEnable() {
    if (Database::PlayerMode != PlayerMode::Edit) return;
    PlayerManager::OnPlayerEnteredWaiting.Add(this, [this] { StopAnimation(); });
    PlayerManager::OnPlayerExitWaiting.Add(this, [this] { StartAnimation(); });
}

void RotaitingBlade::OnDisable() {
    PlayerManager::OnPlayerEnteredWaiting.Remove(this);
    PlayerManager::OnPlayerExitWaiting.Remove(this);
}

void RotaitingBlade::OnUpdate() {
    if (PlayerManager::CurrentSituation == PlayerSituation::Dead) myAnimation->Stop();
    if (PlayerManager::CurrentSituation == PlayerSituation::Alive) myAnimation->Play();
}

void RotaitingBlade::StartAnimation() {
    myAnimation->speed = 1;
    myAnimation->Play();
    myAudioSource->Play();
}

void RotaitingBlade::StopAnimation() {
    // Speed 0 holds the blade where it is, even though OnUpdate goes on calling Play while the
    // hero is Alive.
    myAnimation->speed = 0;
    myAudioSource->Pause();
}

std::vector<NamedOperation> RotaitingBlade::Operations() {
    return {{"PlayAudio", [this](auto&) { myAudioSource->Play(); }}};
}

}  // namespace zorvers
