/*
 * Holds the small building steps that trap layouts share: finding nodes, adding triggers, and
 * adding clips or sounds. The idle helpers also list what they add in the trap's BrokenLook, so
 * the trap must have been made with AddTrap before they are called.
 */
#include "land/traps/trap_fittings.h"

#include <fmt/format.h>
#include <stdexcept>

namespace zorvers {

Object& NodeOf(const Object& model, std::string_view name) {
    if (const Ref<Object> node = model.FindDeep(name)) return *node;
    throw std::logic_error{fmt::format("the model {} has no node {}", model.name, name)};
}

BoxCollider& AddTriggerBox(Object& node, std::string tag, Vec2 size, Vec2 center) {
    constexpr float kDepth = 1.6f;
    // The tag replaces the one the node had, so a zone with its own tag needs a node of its own.
    node.tag = std::move(tag);
    auto& box = node.Add<BoxCollider>(Vec3{size, kDepth}, Vec3{center, 0});
    box.SetTrigger();
    return box;
}

SphereCollider& AddTriggerBall(Object& node, std::string tag, float radius, Vec2 center) {
    node.tag = std::move(tag);
    auto& ball = node.Add<SphereCollider>(radius, Vec3{center, 0});
    ball.SetTrigger();
    return ball;
}

ClipPlayer& AddTrapClips(Object& model, std::string_view name, bool playAtOnce) {
    return model.Add<ClipPlayer>(fmt::format("Traps/{}", name), playAtOnce);
}

void AddIdleClips(const Enemy& trap, std::string_view name) {
    trap.Owner().Get<BrokenLook>()->idling.push_back(AddTrapClips(trap.Owner(), name, true));
}

void AddIdleSound(const Enemy& trap, std::string_view name, float volume) {
    // The hum sits on a child, which keeps it apart from a sound source on the trap itself.
    AudioSource& hum = AddTrapSound(trap.Owner().AddChild("Hum"), name, true);
    hum.playOnEnable = true;
    hum.volume = volume;
    // Half of the usual range, since a hum never stops for long.
    hum.range /= 2;
    trap.Owner().Get<BrokenLook>()->idling.push_back(hum);
}

}  // namespace zorvers
