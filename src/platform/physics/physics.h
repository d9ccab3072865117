#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "platform/physics/body.h"
#include "platform/physics/collider.h"

namespace zorvers {

struct RayHit {
    Ref<Collider> collider;
    Vec3 point, normal;
    float distance = 0;
};

/// Questions about the colliders as they stand now, triggers included.
class Physics {
public:
    static constexpr float kGravity = 9.81f;
    static constexpr float kEndless = std::numeric_limits<float>::infinity();

    /// The nearest hit, but never on a collider that the ray starts in. The direction may have any length.
    static std::optional<RayHit> Raycast(const Ray& ray, float reach = kEndless, LayerMask layers = kAllLayers);
    static std::optional<RayHit> Linecast(Vec3 from, Vec3 to, LayerMask layers = kAllLayers);
    /// These list colliders in the order in which they were enabled.
    static std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask layers = kAllLayers);
    static std::vector<Ref<Collider>> OverlapBox(Vec3 center, Vec3 halfSize, LayerMask layers = kAllLayers,
                                                 Quat rotation = {});

    /// Whether colliders on two layers stop and report each other. At launch all do.
    static void SetLayersMeet(int a, int b, bool meet);
    /// Makes `layer` meet those of the mask and no others.
    static void SetLayerMeetsOnly(int layer, LayerMask others);
    static bool LayersMeet(int a, int b);
};

}  // namespace zorvers
