#include "run/cinematic_bars.h"

#include <algorithm>

#include "land/editor/ui_manager_defense.h"
#include "platform/ui/canvas.h"

namespace zorvers {

void CinematicBarsCover::OnLateUpdate() {
    if (!topBar || barHeight <= 0) return;
    // The frames clip lifts the top bar by up to its own height: at that height it has left the screen.
    const float lifted = topBar->Ui().AnchoredPosition().y;
    SetShown(std::clamp(lifted / barHeight, 0.f, 1.f));
}

void CinematicBarsCover::OnDisable() { SetShown(1); }

void CinematicBarsCover::OnDestroy() { SetShown(1); }

void CinematicBarsCover::SetShown(float alpha) {
    const Ref<UIManagerDefense> hud = UIManagerDefense::instance;
    if (hud && hud->HealthCover) hud->HealthCover->alpha = alpha;
}

}  // namespace zorvers
