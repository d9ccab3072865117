/*
 * Holds a blade that starts out broken still and silent in a fixed pose, until Repair sets it
 * swinging.
 */
#include "land/traps/blade.h"

#include "platform/animation/clip_player.h"
#include "platform/audio/audio_source.h"

namespace zorvers {

void Blade::OnStart() {
    if (!broken || AlwaysAnimationPlay) return;
    MyAnimation->speed = 0;
    MyAudioSource->Stop();
    if (AnimationTime > 0) MyAnimation->SetTime(AnimationTime);
}

void Blade::PlaySound() {
    if (!broken) MyAudioSource->Play();
}

void Blade::Repair() {
    Enemy::Repair();
    // PlaySound is mute while broken is set, so the base repair has to clear it first.
    PlaySound();
    MyAnimation->speed = 1;
}

std::vector<NamedOperation> Blade::Operations() {
    return {{"PlaySound", [this](auto&) { PlaySound(); }}};
}

}  // namespace zorvers
