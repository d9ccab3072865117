/*
 * Converts between the world, the viewport and the screen. HalfExtentsAt holds the difference
 * between perspective and orthographic sight for the point conversions, and the screen versions
 * only add PixelRect to the viewport ones.
 */
#include "platform/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/scene/engine.h"
#include "platform/scene/roster.h"

namespace zorvers {

void Camera::OnEnable() { Roster<Camera>::Join(*this); }
void Camera::OnDisable() { Roster<Camera>::Leave(*this); }

Ref<Camera> Camera::Main() {
    for (Camera* camera : Roster<Camera>::Members()) {
        if (camera->IsRunning() && camera->Owner().tag == "MainCamera") return camera;
    }
    return {};
}

Rect Camera::PixelRect() const {
    const Vec2 size = target ? target->Size() : Engine::ScreenSize();
    return {viewport.min * size, viewport.max * size};
}

// The inverse of the object's pose: the conjugate undoes a unit rotation. The object's scale plays
// no part.
Mat4 Camera::View() const {
    return glm::translate(glm::mat4_cast(glm::conjugate(Owner().Rotation())), -Owner().Position());
}

Mat4 Camera::Projection() const {
    if (!orthographic) return glm::perspective(Radians(fieldOfView), Aspect(), nearPlane, farPlane);
    // Any distance would do, as an orthographic view ignores it.
    const Vec2 half = HalfExtentsAt(0);
    return glm::ortho(-half.x, half.x, -half.y, half.y, nearPlane, farPlane);
}

// With 60 degrees and a distance of 10, the half height is 10 * tan(30°), about 5.77.
Vec2 Camera::HalfExtentsAt(float distance) const {
    return Vec2{Aspect(), 1} * (orthographic ? orthographicSize : distance * std::tan(Radians(fieldOfView) / 2));
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    const Vec3 seen = glm::conjugate(Owner().Rotation()) * (point - Owner().Position());
    // A point level with the camera would divide by zero. One behind it has a negative z and comes
    // out mirrored.
    const Vec2 half = HalfExtentsAt(seen.z == 0 ? 1e-6f : seen.z);
    return {Vec2{seen} / half * 0.5f + 0.5f, seen.z};
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
    return Owner().Position() + Owner().Rotation() * Vec3{(Vec2{point} * 2.f - 1.f) * HalfExtentsAt(point.z), point.z};
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const Vec3 seen = WorldToViewport(point);
    return {PixelRect().min + Vec2{seen} * PixelRect().Size(), seen.z};
}

Vec3 Camera::ScreenToWorld(Vec3 point) const {
    return ViewportToWorld({(Vec2{point} - PixelRect().min) / PixelRect().Size(), point.z});
}

// Two points under the same pixel give the direction, which suits both projections.
Ray Camera::ScreenRay(Vec2 point) const {
    const Vec3 origin = ScreenToWorld({point, nearPlane});
    return {origin, Normalized(ScreenToWorld({point, nearPlane + 100}) - origin)};
}

}  // namespace zorvers
