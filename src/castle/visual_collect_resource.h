#pragma once

#include "core/data/enums.h"
#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace zorvers {

/// Flies icons to the HUD, and adds the amount when they land.
class VisualCollectResource : public Component {
public:
    static inline Ref<VisualCollectResource> instance;

    /// `start` is a point on the screen.
    static void StartCurrencyParticle(PlayerData kind, int amount, Vec3 start, Ref<Object> effectParent, bool onTop);
};

}  // namespace zorvers
