/*
 * Builds, reads back and blends rotations held as unit quaternions. Directions are normalized on
 * the way in, and those too short to normalize become zero and get a result of their own instead
 * of a division by zero. The blends come down to Lerp or SlerpUnclamped, which normalize what they
 * return so that rounding does not build up.
 */
#include "engine/math/Rotation.h"

namespace velo {
namespace {

Vec3 AnyPerpendicular(Vec3 direction) {
    // The cross product shrinks to nothing between parallel vectors, so a direction close to
    // vertical is crossed with forward instead of up.
    return Normalized(Cross(std::abs(direction.y) < 0.9f ? kUp : kForward, direction));
}

/// Rounding leaves an angle of zero a hair below it, which must not read back as 360.
float WrapDegrees(float radians) {
    const float degrees = Degrees(radians);
    // -90 becomes 270, while -0.0005 becomes 0.
    return degrees < -1e-3f ? degrees + 360 : std::max(degrees, 0.f);
}

}  // namespace

Quat Euler(Vec3 degrees) {
    return glm::angleAxis(Radians(degrees.y), kUp) * glm::angleAxis(Radians(degrees.x), kRight) *
           glm::angleAxis(Radians(degrees.z), kForward);
}

Vec3 EulerAngles(Quat rotation) {
    const Mat3 axes = glm::mat3_cast(rotation);
    const Vec3 right = axes[0], up = axes[1], forward = axes[2];
    // Never negative, so pitch comes out within 90 degrees of level: looking 30 degrees up reads
    // as 330.
    const float level = std::hypot(forward.x, forward.z);
    const float pitch = WrapDegrees(std::atan2(-forward.y, level));
    // Looking straight up or down, yaw and roll are the same turn: it is all given to yaw.
    if (level < 1e-4f) return {pitch, WrapDegrees(std::atan2(-right.z, right.x)), 0};
    // `right.y` and `up.y` are the sine and cosine of the roll, both times the cosine of the
    // pitch, which cancels in atan2. Near vertical that factor vanishes, hence the case above.
    return {pitch, WrapDegrees(std::atan2(forward.x, forward.z)), WrapDegrees(std::atan2(right.y, up.y))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    axis = Normalized(axis);
    return axis == kZero ? Quat{} : glm::angleAxis(Radians(degrees), axis);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    if (forward == kZero) return {};
    const Vec3 right = Normalized(Cross(up, forward));
    // `up` is zero or parallel to `forward`, so it cannot settle the roll.
    if (right == kZero) return FromToRotation(kForward, forward);
    return glm::quat_cast(Mat3{right, Cross(forward, right), forward});
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    from = Normalized(from);
    to = Normalized(to);
    // For opposite directions both the sum and the cross product below vanish, leaving no axis.
    // Any perpendicular one gives a half turn.
    if (Dot(from, to) < -0.999999f) return AngleAxis(180, AnyPerpendicular(from));
    // Normalizing this halves the angle, as a quaternion needs: for 90 degrees, w and the axis
    // part are both 1, which is a half angle of 45. Two zero vectors give the identity.
    return glm::normalize(Quat{1 + Dot(from, to), Cross(from, to)});
}

Quat Lerp(Quat from, Quat to, float t) {
    t = Clamp01(t);
    // A quaternion and its negative are the same rotation. Flipping the sign when they point apart
    // keeps the blend on the short way.
    return glm::normalize(from * (1 - t) + to * (glm::dot(from, to) < 0 ? -t : t));
}

Quat Slerp(Quat from, Quat to, float t) { return SlerpUnclamped(from, to, Clamp01(t)); }

Quat SlerpUnclamped(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, t)); }

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    // With 90 degrees to go and 30 allowed, `t` is a third. Equal rotations return `to` before the
    // division by their zero angle.
    return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

float Angle(Quat a, Quat b) {
    const Quat turn = Inverse(a) * b;
    // The absolute w picks the shorter of the two ways round, and atan2 stays accurate for tiny
    // angles, where an arc cosine would not.
    return Degrees(2 * std::atan2(Length(Vec3{turn.x, turn.y, turn.z}), std::abs(turn.w)));
}

}  // namespace velo
