/*
 * Tries to get past a stuck screen by working the castle's camera. PanningFindsAWay drags the view
 * back toward its home position in up to eight strokes, and if the reachable controls are still
 * those in `before`, it taps rooms in view until they change. The castle has to be asked for again
 * after a gesture, since a dialog or a glide may have begun; CastleTakingDrags then returns
 * nothing and no further room is tapped.
 */
#include <fmt/format.h>

#include "castle/castle.h"
#include "castle/room.h"
#include "monkey/monkey.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/scene/engine.h"
#include "platform/ui/canvas.h"

namespace zorvers {
namespace {

/// The castle follows a finger only while nothing covers it and no glide holds its camera.
Ref<Castle> CastleTakingDrags() {
    const Ref<Castle> castle = Castle::instance;
    if (!castle || !castle->Enabled() || !castle->Owner().ActiveInTree() || Castle::isModalShow) return {};
    if (!castle->cameraHolder || !castle->cameraHolder->ActiveInTree() || !castle->cam || castle->IsGliding())
        return {};
    return castle;
}

float FromHome(const Castle& castle) {
    return glm::distance(Vec2{castle.cameraHolder->Position()}, Vec2{Castle::kHomeView});
}

// A point behind the camera can still project to coordinates within the screen, so z has to be
// positive too.
bool OnScreen(Vec3 point) {
    const Vec2 size = Engine::ScreenSize();
    return point.z > 0 && point.x > 0 && point.y > 0 && point.x < size.x && point.y < size.y;
}

}  // namespace

bool Monkey::PanningFindsAWay(const std::string& before) {
    Ref<Castle> castle = CastleTakingDrags();
    if (!castle) return false;
    Say("the castle follows a finger; dragging it back home");
    const Vec2 screen = Engine::ScreenSize();
    float direction = 1;
    for (int drag = 0; drag < 8 && castle && FromHome(*castle) > 1; ++drag) {
        const Vec3 at = castle->cameraHolder->Position();
        // A finger that moves by d pixels moves the rig by -d * panSpeed * reach.
        const float reach = at.z * Canvas::kReferenceSize.y / screen.y;
        // With the rig 10 units right of home and panSpeed * reach at 0.02, this asks for 500
        // pixels to the right, which moves the rig 10 units left. On a screen 1000 pixels wide and
        // 2000 high the cap is 350, so this stroke covers 7 units and leaves 3 for the next.
        Vec2 way = direction * (Vec2{at} - Vec2{Castle::kHomeView}) / (castle->panSpeed * reach);
        if (const float most = 0.35f * std::min(screen.x, screen.y); glm::length(way) > most)
            way *= most / glm::length(way);
        const float distance = FromHome(*castle);
        game.TouchDownAt(screen * 0.5f - way * 0.5f);
        game.TouchMoveTo(screen * 0.5f + way * 0.5f, 0.6f);
        game.TouchUp();
        Wait(2);
        castle = CastleTakingDrags();
        // A stroke that left the rig further from home turns the next one round.
        if (castle && FromHome(*castle) > distance) direction = -direction;
    }
    if (Choices() != before) return true;
    if (!castle) return false;
    // The room that the screen waits for may have to be tapped once it shows.
    for (const Ref<Room>& room : castle->RoomsRoot->GetAllInChildren<Room>()) {
        const Ref<Collider> body = room->Owner().GetInChildren<Collider>();
        if (!body || !body->Enabled() || !castle) continue;
        const Vec3 point = castle->cam->WorldToScreen(body->WorldBounds().Center());
        if (!OnScreen(point)) continue;
        Say(fmt::format("tap the room {}, {:.0f} {:.0f}", room->Owner().name, point.x, screen.y - point.y));
        game.TapAt(Vec2{point});
        Wait(1.5f);
        if (Choices() != before) return true;
        castle = CastleTakingDrags();
    }
    return false;
}

}  // namespace zorvers
