#pragma once

#include <glm/gtc/quaternion.hpp>

#include "engine/math/Vector.h"

namespace velo {

/// Starts as the identity. Its constructor takes w first; `a * b` turns by b, then by a.
using Quat = glm::quat;

/// Turns about z, then x, then y, in degrees. Positive yaw turns +z towards +x; positive pitch turns it downwards.
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) { return Euler(Vec3{x, y, z}); }

/// The angles that `Euler` would need, each in 0..360.
Vec3 EulerAngles(Quat rotation);

Quat AngleAxis(float degrees, Vec3 axis);

/// Points +z along `forward` with +y as near to `up` as it can be. The identity for a zero `forward`.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);

/// The shortest turn that takes one direction to the other.
Quat FromToRotation(Vec3 from, Vec3 to);

inline Quat Inverse(Quat rotation) { return glm::conjugate(rotation); }

/// These take the short way round; the first two clamp `t`.
Quat Lerp(Quat from, Quat to, float t);
Quat Slerp(Quat from, Quat to, float t);
Quat SlerpUnclamped(Quat from, Quat to, float t);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

/// Degrees between two rotations, in 0..180.
float Angle(Quat a, Quat b);

}  // namespace velo
