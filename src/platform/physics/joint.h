#pragma once

#include <optional>

#include "platform/physics/body.h"

namespace zorvers {

/// Pins the body on its object to another body, as they stand at the joint's first fixed step. The two do not collide.
class Joint : public Component {
public:
    /// How far the body may turn from that pose about each of its own axes, in degrees. Keep y within 80.
    struct Limits {
        Vec3 low, high;
    };

    /// None: the body hangs from its object's parent, and follows it.
    Ref<Body> connected;
    /// In the object's own space.
    Vec3 anchor{0};
    /// None: it turns freely.
    std::optional<Limits> limits;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    /// In the space of what it is pinned to.
    struct Socket {
        Vec3 position;
        Quat rotation;
    };
    std::optional<Socket> socket;
};

}  // namespace zorvers
