/*
 * Turns angles in degrees into quaternions and back, with yaw about +y, pitch about +x and roll
 * about +z. EulerAngles and LookRotation both work through a 3x3 matrix whose third column is the
 * forward direction.
 */
#include "platform/base/math.h"

namespace zorvers {

Quat AngleAxis(float degrees, Vec3 axis) { return glm::angleAxis(Radians(degrees), Normalized(axis)); }

Quat Euler(Vec3 angles) {
    return AngleAxis(angles.y, kUp) * AngleAxis(angles.x, kRight) * AngleAxis(angles.z, kForward);
}

Vec3 EulerAngles(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    const float level = std::hypot(m[2].x, m[2].z);
    Vec3 angles{std::atan2(-m[2].y, level), std::atan2(m[2].x, m[2].z), std::atan2(m[0].y, m[1].y)};
    // Looking straight up or down, yaw and roll are the same turn; give it all to yaw.
    if (level < 1e-4f) angles = {angles.x, std::atan2(-m[0].z, m[0].x), 0};
    for (int axis = 0; axis < 3; ++axis) {
        const float degrees = Degrees(angles[axis]);
        // atan2 gives -180 to 180, so -90 reads back as 270, while rounding noise such as -0.0005
        // becomes 0, not almost 360.
        angles[axis] = degrees < -1e-3f ? degrees + 360 : std::max(degrees, 0.f);
    }
    return angles;
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3{}) return {};
    Vec3 x = Normalized(glm::cross(up, z));
    // When up is parallel to forward, any axis perpendicular to z will do; forward +y gives +x.
    if (x == Vec3{}) x = std::abs(z.x) < 0.9f ? Normalized(kRight - z * z.x) : Normalized(glm::cross(kUp, z));
    return glm::quat_cast(glm::mat3{x, glm::cross(z, x), z});
}

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

}  // namespace zorvers
