/*
 * Plays pooled particle bursts. The template family builds an object for a path under
 * "Prefabs/Bursts/", Spawn takes one from the pool and starts it, and OnUpdate gives it back once
 * no particle is alive.
 */
#include "castle/collect_particle.h"

#include "platform/particles/particle_system.h"
#include "platform/scene/templates.h"
#include "platform/ui/canvas.h"

namespace zorvers {

namespace {

const TemplateFamily bursts{"Prefabs/Bursts/", [](Object& object, std::string_view effect) {
                                object.Add<ParticleSystem>(effect);
                                object.Add<CollectParticle>();
                                return true;
                            }};

}  // namespace

CollectParticle& CollectParticle::Spawn(Vec3 position, std::string_view effect, Ref<Object> parent) {
    constexpr float kCanvasScale = 70;
    Object& object = *Pool::Take("Prefabs/Bursts/" + std::string{effect}, position, {}, parent);
    // Set on each spawn, since a pooled object may last have been used at the other scale.
    object.SetLocalScale(Canvas::RootOf(object) ? kCanvasScale : 1);
    CollectParticle& burst = *object.Get<CollectParticle>();
    burst.Init();
    return burst;
}

void CollectParticle::Init() {
    started = true;
    // Looked up on the first use only; the reference stays valid while the object goes through the
    // pool.
    if (!collectParticle) collectParticle = Owner().GetInChildren<ParticleSystem>();
    collectParticle->Play();
}

void CollectParticle::OnUpdate() {
    // Clearing `started` ensures that a burst is given back once per spawn.
    if (!started || collectParticle->IsAlive()) return;
    started = false;
    Pool::Give(Owner());
}

}  // namespace zorvers
