/*
 * Plays a recorded validation run on a tinted hero model and then lets it vanish in a burst.
 * SetData must succeed first: it unpacks the run, builds the model and starts the clock that
 * ChildUpdate uses to feed frames to ProcessReplay.
 */
#include "run/replay/ghost_player_controller.h"

#include "core/services/auto_destruct_particle.h"
#include "platform/particles/particle_system.h"
#include "platform/render/blob_shadow.h"
#include "platform/scene/time.h"
#include "run/character_handler.h"
#include "run/player_manager.h"
#include "run/replay/recordings.h"

namespace zorvers {

bool GhostPlayerController::SetData(std::string_view packedValidation) {
    // Unpacking comes before any change, so a bad recording leaves an earlier ghost as it was.
    std::optional<ValidationRecord> record = ValidationRecord::Unpack(packedValidation);
    if (!record) return false;
    if (character) character->Owner().Destroy();
    SetCharacter(AddHeroModel(Owner(), record->hero, PlayerManager::instance->GetCharacterData(record->hero).replayAC));
    TintTree(character->Owner(), kWhite.WithAlpha(0.72f));
    FlashTree(character->Owner(), Rgb(0x4fd2ff).WithAlpha(0.62f));
    character->Owner().GetInChildren<BlobShadow>()->SetEnabled(false);

    frames = std::move(record->frames);
    counter = 0;
    initialized = false;
    Init(frames.front());
    return true;
}

void GhostPlayerController::ChildUpdate() {
    if (!initialized) return;
    if (counter == std::ssize(frames)) return DestroyGhost();
    // Frame 25 is due 2.5 seconds after the start. At most one frame is played per update, so
    // after a stall the ghost catches up over several updates without skipping any.
    if (Time::Now() - startTime >= static_cast<float>(counter) * Frame::kSeconds) ProcessReplay(frames[counter++]);
}

void GhostPlayerController::DestroyGhost() {
    // Detached, or the burst would be destroyed together with the ghost's object.
    DestroyParticle->Owner().SetParent({});
    DestroyParticle->Play();
    DestroyParticle->Owner().Add<AutoDestructParticle>();
    // Or it would run on the spot behind its burst.
    character->GetRenderer().SetActive(false);
    Owner().DestroyAfter(0.8f);
    // The object lingers for 0.8 seconds with the counter still at the end, so the component must
    // go or ChildUpdate would come back here.
    DestroyComponent();
}

}  // namespace zorvers
