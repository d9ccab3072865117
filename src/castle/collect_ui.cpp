/*
 * Moves a pooled label along with a point of the world, projecting it to the screen on each
 * update, and returns it to the pool after `life` seconds.
 */
#include "castle/collect_ui.h"

#include "platform/render/camera.h"
#include "platform/scene/templates.h"
#include "platform/scene/time.h"
#include "platform/ui/canvas.h"

namespace zorvers {

void CollectUI::Init(Vec3 target, Vec3 startOffset) {
    targetPosition = target;
    offset = startOffset;
    age = 0;
    // Sets position and alpha at once, so the label does not show where its last use ended.
    Advance(0);
}

void CollectUI::OnUpdate() { Advance(Time::Delta()); }

void CollectUI::Advance(float seconds) {
    age += seconds;
    if (age > life) return Pool::Give(Owner());
    // Stays opaque for the first two thirds of its life, then fades: with a life of 1, age 0.8
    // gives 3 * 0.2 = 0.6.
    groupRoot->alpha = Clamp01(3 * (1 - age / life));
    offset += speed * seconds;
    Owner().SetPosition({Vec2{Camera::Main()->WorldToScreen(targetPosition + offset)}, 0});
}

}  // namespace zorvers
