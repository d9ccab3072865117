/*
 * Plays the blast, takes the trap out of sight and touch, and after 2.25 seconds puts it back and
 * calls OnReturned.
 */
#include "land/traps/explosive.h"

#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"

namespace zorvers {

void Explosive::OnCreate() {
    // Fetches myCollider, which SetPresent switches along with the renderers; the object itself
    // stays active.
    Enemy::OnCreate();
    bombRender = Owner().GetAllInChildren<MeshRenderer>();
}

void Explosive::Explode() {
    ExplosionParticle.Play(Owner().Position());
    SetPresent(false);
    StartRoutine(Return());
}

Routine Explosive::Return() {
    constexpr float kAbsence = 2.25f;
    BombReturnParticle.Play(Owner().Position(), Owner());
    co_await Seconds(kAbsence);
    SetPresent(true);
    OnReturned();
}

void Explosive::SetPresent(bool present) {
    for (const Ref<MeshRenderer>& renderer : bombRender) renderer->SetEnabled(present);
    myCollider->SetEnabled(present);
}

}  // namespace zorvers
