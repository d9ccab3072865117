/*
 * Hides a card at once, then starts its fade and its wobble after the same delay: 0.2 seconds for
 * index 0, 0.5 for index 3.
 */
#include "core/ui/card_entrance.h"

#include "core/ui/tween.h"
#include "platform/ui/canvas.h"

namespace zorvers {

void PlayCardEntrance(Object& card, int index) {
    const float delay = 0.2f + 0.1f * index;
    card.Get<CanvasGroup>()->alpha = 0;
    Tween::alpha(card, 0.1f, 0, 1).delay = delay;
    Tween& wobble = Tween::rotation(card, 0.2f, Vec3{}, Vec3{0, 0, 2});
    wobble.loopStyle = TweenLoop::pingpong;
    wobble.delay = delay;
}

}  // namespace zorvers
