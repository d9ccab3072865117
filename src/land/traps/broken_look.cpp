#include "land/traps/broken_look.h"

#include "platform/particles/particle_system.h"

namespace zorvers {

void BrokenLook::OnStart() {
    if (!enemy->broken) return SetEnabled(false);
    smoke = AddParticles(Owner(), "BrokenTrap", {0, 0, -0.6f}, true).Owner();
    ShowWorking(false);
}

void BrokenLook::OnUpdate() {
    if (enemy->broken) return;
    smoke->Destroy();
    ShowWorking(true);
    SetEnabled(false);
}

void BrokenLook::ShowWorking(bool working) {
    // The item's dark tint alone would leave a black hole in the picture.
    FlashTree(Owner(), working ? kClear : Rgb(0xb5564e, 0.4f));
    if (live) live->SetActive(working);
    for (const Ref<Component>& part : idling) part->SetEnabled(working);
}

}  // namespace zorvers
