#pragma once

#include <map>

#include "core/data/enums.h"
#include "platform/scene/object.h"

namespace zorvers {

/// Flies icons to the HUD, and adds the amount when they land.
class VisualCollectResource : public Component {
public:
    static inline Ref<VisualCollectResource> instance;

    Ref<Object> CanvasCollectableParticlesRoot;
    float particleInterval = 0.1f, particleLife = 1;

    /// `start` is a point on the screen. The burst plays on `effectParent`, if there is one.
    static void StartCurrencyParticle(PlayerData kind, int amount, Vec3 start, Ref<Object> effectParent,
                                      bool onTop = false);
    /// How much is in the air and not yet counted.
    static int Pending(PlayerData kind) { return instance ? instance->pending[kind] : 0; }
    static void DropPendingGains();

private:
    void OnCreate() override;
    Routine Fly(PlayerData kind, int amount, Vec3 start);

    std::map<PlayerData, int> pending;
};

}  // namespace zorvers
