#pragma once

#include <string_view>
#include "land/traps/broken_look.h"
#include "land/traps/trap_effect.h"
#include "platform/animation/clip_player.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"

namespace zorvers {

// What the layouts fit to a trap's model. The model files hold shapes only, so that cards can show them.

/// Throws if the model has no such node.
Object& NodeOf(const Object& model, std::string_view name);
BoxCollider& AddTriggerBox(Object& node, std::string tag, Vec2 size, Vec2 center = {});
SphereCollider& AddTriggerBall(Object& node, std::string tag, float radius, Vec2 center = {});
/// Plays assets/motion/Traps/<name>.motion.
ClipPlayer& AddTrapClips(Object& model, std::string_view name, bool playAtOnce);

/// Adds the component that makes the node a trap, and with it the look of a broken one.
template <std::derived_from<Enemy> T>
T& AddTrap(Object& node, PlayerDeathType death = PlayerDeathType::AddForce) {
    T& trap = node.Add<T>();
    trap.playerDeathType = death;
    auto& look = node.Add<BrokenLook>();
    look.enemy = trap;
    look.live = node.FindDeep("Live");
    return trap;
}

/// A clip or a sound that runs for as long as the trap works.
void AddIdleClips(const Enemy& trap, std::string_view name);
void AddIdleSound(const Enemy& trap, std::string_view name, float volume);

}  // namespace zorvers
