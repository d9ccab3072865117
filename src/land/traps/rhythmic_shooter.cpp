/*
 * Plays the shooting clip from the first frame on a shown land, else from trap activation, and
 * never starts it while broken, so Repair calls the base first.
 */
#include "land/traps/rhythmic_shooter.h"

#include "platform/animation/clip_player.h"
#include "platform/audio/audio_source.h"

namespace zorvers {

void RhythmicShooter::OnStart() {
    if (IsOnShow()) StartAnimation();
}

void RhythmicShooter::StartAnimation() {
    if (!broken) shootingAnimation->Play();
}

void RhythmicShooter::StopAnimation() {
    audioSource->Stop();
    shootingAnimation->Stop();
}

void RhythmicShooter::Repair() {
    Shooter::Repair();
    StartAnimation();
}

}  // namespace zorvers
