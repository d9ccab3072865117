/*
 * Closes the land's entrance: Init plays the gate's clip and sound and turns on its collider,
 * which the viewing modes have on from the start.
 */
#include "land/castle_gate.h"

#include "core/data/database.h"
#include "platform/animation/clip_player.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"

namespace zorvers {

void CastleGate::OnStart() {
    const PlayerMode mode = Database::PlayerMode;
    if (mode == PlayerMode::View || mode == PlayerMode::RevengeView || mode == PlayerMode::SinglePlayView)
        MainCollider->SetEnabled(true);
}

void CastleGate::Init() {
    Owner().Get<ClipPlayer>()->Play();
    Owner().Get<AudioSource>()->Play();
    MainCollider->SetEnabled(true);
}

}  // namespace zorvers
