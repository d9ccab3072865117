#pragma once

#include <vector>

#include "platform/physics/shape.h"
#include "platform/scene/object.h"

namespace zorvers {

class Body;

/// A shape that follows its object's pose and scale. It is part of the nearest Body on or above its object; without
/// one it is scenery. Two colliders only meet if at least one has a body.
class Collider : public Component {
public:
    Vec3 Center() const { return center; }
    void SetCenter(Vec3 value) { Change(center, value); }
    bool IsTrigger() const { return trigger; }
    /// A trigger stops nothing, and reports what enters and leaves it.
    void SetTrigger(bool value = true) { Change(trigger, value); }

    const std::string& Tag() const { return Owner().tag; }
    /// Tight, and also right while the collider is off.
    Bounds WorldBounds() const { return WorldShape().WorldBounds(); }
    virtual Volume WorldShape() const = 0;
    Ref<Body> AttachedBody() const;

    /// Neither stops nor reports `other`, until this collider's object is deactivated.
    void Ignore(Collider& other, bool ignore = true);
    /// By the layer matrix and the ignored pairs.
    bool MayMeet(const Collider& other) const;

protected:
    explicit Collider(Vec3 center) : center(center) {}

    template <class T>
    void Change(T& field, const T& value) {
        stale |= field != value;
        field = value;
    }
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Space;

    Vec3 center;
    bool trigger = false;
    bool stale = true;
    std::vector<Ref<Collider>> ignored;
};

class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec3 size = Vec3{1}, Vec3 center = {}) : Collider(center), size(size) {}

    Vec3 Size() const { return size; }
    void SetSize(Vec3 value) { Change(size, value); }
    Volume WorldShape() const override;

private:
    Vec3 size;
};

class SphereCollider : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f, Vec3 center = {}) : Collider(center), radius(radius) {}

    float Radius() const { return radius; }
    void SetRadius(float value) { Change(radius, value); }
    Volume WorldShape() const override;

private:
    float radius;
};

/// Its height includes both caps and runs along `axis`.
class CapsuleCollider : public Collider {
public:
    explicit CapsuleCollider(float radius = 0.5f, float height = 2, Vec3 center = {}, Vec3 axis = kUp)
        : Collider(center), radius(radius), height(height), axis(Normalized(axis)) {}

    float Radius() const { return radius; }
    void SetRadius(float value) { Change(radius, value); }
    float Height() const { return height; }
    void SetHeight(float value) { Change(height, value); }
    Volume WorldShape() const override;

private:
    float radius, height;
    Vec3 axis;
};

struct Collision {
    /// The other one.
    Ref<Collider> collider;
    /// The normal points away from the other one. Both are those of the first touch.
    Vec3 point, normal;
};

}  // namespace zorvers
