#include "playtest/lip_hangs.h"

#include <fmt/format.h>

#include "core/data/database.h"
#include "core/layers.h"
#include "platform/physics/physics.h"
#include "run/attack.h"
#include "run/hero_layout.h"
#include "run/player_controller.h"
#include "run/tutorial_run.h"

namespace zorvers {
namespace {

/// Wider than the hero's own wall probe, so that the wall it holds is found whichever side it touched.
constexpr float kReach = 0.3f;
constexpr int kTallestStack = 40;

/// The top of the wall in the hero's hands: of the highest block of a stack, the others being only part of its side.
std::optional<float> HeldWallTop(const PlayerController& hero) {
    const Vec3 probe = hero.wallCheckPoint->Position();
    const auto walls = Physics::OverlapSphere(probe, kReach, hero.WallCheckLayer);
    if (walls.empty()) return std::nullopt;
    Bounds held = walls.front()->WorldBounds();
    for (int block = 0; block < kTallestStack; ++block) {
        const Vec3 above{held.Center().x, held.max.y + 0.1f, probe.z};
        const auto on = Physics::OverlapBox(above, {held.Extents().x * 0.5f, 0.05f, 0.3f}, hero.WallCheckLayer);
        if (on.empty()) break;
        held = on.front()->WorldBounds();
    }
    return held.max.y;
}

}  // namespace

std::string LipHangs::Land() {
    if (IsTutorialRun()) return fmt::format("tutorial {}", static_cast<int>(TutorialManager::CurrentTutorialState));
    if (!Attack::instance) return "?";
    if (Attack::instance->SingleLevelCode > 0 &&
        (Database::PlayerMode == PlayerMode::SinglePlayAttack || Database::PlayerMode == PlayerMode::SinglePlayView))
        return fmt::format("level {}", Attack::instance->SingleLevelCode);
    if (const auto& land = Attack::instance->SelectedLandToAttack) return land->User.name;
    return fmt::format("mode {}", static_cast<int>(Database::PlayerMode));
}

void LipHangs::Watch() {
    const PlayerController* hero = PlayerController::instance ? &*PlayerController::instance : nullptr;
    const bool onWall = hero && hero->Owner().ActiveInTree() && hero->playerState.currentState == PlayerState::Wall;
    if (onWall && !wasOnWall) {
        const float feet = hero->Owner().Position().y;
        if (const auto top = HeldWallTop(*hero); top && *top - feet <= kHeroHeight) {
            ++total;
            ++byLand[Land()];
        }
    }
    wasOnWall = onWall;
}

}  // namespace zorvers
