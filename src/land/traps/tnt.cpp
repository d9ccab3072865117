/*
 * Harms the hero at a touch and then explodes, unless broken, and swells from almost nothing when
 * it returns.
 */
#include "land/traps/tnt.h"

#include "core/ui/tween.h"
#include "run/player_health_manager.h"

namespace zorvers {

void Tnt::HitPlayer() {
    if (broken) return;
    PlayerHealthManager::instance->ChangeHealth(*this);
    Explode();
}

void Tnt::OnReturned() { Tween::scale(Owner(), 0.1f, Vec3{0.01f}, Vec3{1}); }

}  // namespace zorvers
