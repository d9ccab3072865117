/*
 * Picks the object the traps aim at: the player's, or in Replay the replay player's, and nothing
 * while that one is absent.
 */
#include "land/traps/quarry.h"

#include "core/data/database.h"
#include "run/player_controller.h"
#include "run/replay/replay_player_controller.h"

namespace zorvers {

Ref<Object> Quarry() {
    const Component* runner = PlayerController::instance.Get();
    if (Database::PlayerMode == PlayerMode::Replay) runner = ReplayPlayerController::instance.Get();
    return runner ? &runner->Owner() : nullptr;
}

}  // namespace zorvers
