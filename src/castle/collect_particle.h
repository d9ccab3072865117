#pragma once

#include <string_view>

#include "platform/scene/object.h"

namespace zorvers {

class ParticleSystem;

/// A one-shot effect that returns to the pool when it has played.
class CollectParticle : public Component {
public:
    /// Plays an effect of assets/particles at a point of the world.
    static CollectParticle& Spawn(Vec3 position, std::string_view effect = "Collect", Ref<Object> parent = {});

    void Init();

private:
    void OnUpdate() override;

    Ref<ParticleSystem> collectParticle;
    bool started = false;
};

}  // namespace zorvers
