/*
 * Keeps the thorn's clip still while broken and restarts it on repair; its sound and dust are
 * offered as named operations, with the dust parented to the thorn.
 */
#include "land/traps/up_down_thorn.h"

#include "platform/animation/clip_player.h"
#include "platform/audio/audio_source.h"

namespace zorvers {

void UpDownThorn::OnStart() {
    if (broken) myAnimation->Stop();
}

void UpDownThorn::Repair() {
    Enemy::Repair();
    myAnimation->Play();
}

std::vector<NamedOperation> UpDownThorn::Operations() {
    return {{"PlaySound", [this](auto&) { audioSource->Play(); }},
            {"DustParticle", [this](auto&) { dustParticle.Play(Owner().Position(), Owner()); }}};
}

}  // namespace zorvers
