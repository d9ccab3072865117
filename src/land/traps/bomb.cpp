/*
 * Burns the fuse once lit, then blows up and hurts a hero in reach whom at least one sight line
 * finds. The inherited Explode hides the bomb and later brings it back through OnReturned.
 */
#include "land/traps/bomb.h"

#include "platform/animation/clip_player.h"
#include "platform/physics/physics.h"

namespace zorvers {

void Bomb::BombActive() {
    if (broken || bombActive) return;
    bombActive = true;
    myAnimation->Restart("Fuse");
    StartRoutine(BurnFuse());
}

Routine Bomb::BurnFuse() {
    co_await Seconds(timeLeft);
    const std::vector<Ref<Collider>> inReach = Physics::OverlapSphere(Owner().Position(), DamageRadius);
    bombActive = false;
    Explode();
    for (const Ref<Collider>& collider : inReach) {
        if (collider && collider->Tag() == "Player" && Blocked(*collider) > 0) HitPlayer();
    }
}

int Bomb::Blocked(const Collider& collider) const {
    const Bounds bounds = collider.WorldBounds();
    int clear = 0;
    for (const float y : {bounds.max.y, bounds.min.y}) {
        const auto hit = Physics::Linecast(Owner().Position(), {bounds.min.x, y, 0}, layerMask);
        // A line that stops at the collider itself has reached its target, so it counts as clear;
        // 0 means fully shielded.
        if (!hit || hit->collider.Get() == &collider) ++clear;
    }
    return clear;
}

void Bomb::OnReturned() { myAnimation->Restart("Return"); }

}  // namespace zorvers
