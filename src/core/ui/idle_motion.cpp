/*
 * Computes place, turn and scale afresh from real time at each update, so no error builds up.
 */
#include "core/ui/idle_motion.h"

#include "platform/scene/object.h"
#include "platform/scene/time.h"

namespace zorvers {

// Read only once: later moves of the object are overwritten at the next update.
void IdleMotion::OnCreate() { home = Owner().Ui().AnchoredPosition(); }

void IdleMotion::OnUpdate() {
    const float angle = 2 * kPi * Time::RealNow() / settings.period;
    Owner().Ui().SetAnchoredPosition(home + settings.sway * Vec2{std::cos(angle), std::sin(angle)});
    Owner().SetLocalEuler({0, 0, settings.spin * Time::RealNow()});
    Owner().SetLocalScale(1 + settings.pulse * std::sin(angle));
}

}  // namespace zorvers
