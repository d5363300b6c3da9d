#pragma once

#include <glm/glm.hpp>

#include "engine/math/Math.h"

namespace velo {

// Space is left-handed: +x right, +y up, +z down the road. Vectors start at zero.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Mat3 = glm::mat3;
using Mat4 = glm::mat4;

/// A position that stays exact a hundred thousand units down the road.
using PreciseVec3 = glm::dvec3;

inline constexpr Vec3 kZero{0, 0, 0};
inline constexpr Vec3 kOne{1, 1, 1};
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

inline float Dot(Vec3 a, Vec3 b) { return glm::dot(a, b); }
inline Vec3 Cross(Vec3 a, Vec3 b) { return glm::cross(a, b); }
inline float Length(Vec2 v) { return glm::length(v); }
inline float Length(Vec3 v) { return glm::length(v); }
inline float Distance(Vec2 a, Vec2 b) { return Length(a - b); }
inline float Distance(Vec3 a, Vec3 b) { return Length(a - b); }

/// Zero for a vector too short to have a direction.
inline Vec2 Normalized(Vec2 v) { return Length(v) > 1e-6f ? v / Length(v) : Vec2{}; }
inline Vec3 Normalized(Vec3 v) { return Length(v) > 1e-6f ? v / Length(v) : Vec3{}; }

inline Vec2 LerpUnclamped(Vec2 from, Vec2 to, float t) { return from + (to - from) * t; }
inline Vec3 LerpUnclamped(Vec3 from, Vec3 to, float t) { return from + (to - from) * t; }
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
inline Vec3 Lerp(Vec3 from, Vec3 to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }

inline Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistance) {
    return Distance(current, target) <= maxDistance ? target : current + Normalized(target - current) * maxDistance;
}

inline Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime) {
    for (int axis = 0; axis < 3; ++axis) {
        current[axis] = SmoothDamp(current[axis], target[axis], velocity[axis], smoothTime, deltaTime);
    }
    return current;
}

/// The part of `v` that lies along `axis`.
inline Vec3 Project(Vec3 v, Vec3 axis) { return Normalized(axis) * Dot(v, Normalized(axis)); }
inline Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) { return v - Project(v, normal); }

/// Degrees between two directions, in 0..180.
inline float Angle(Vec3 a, Vec3 b) { return Degrees(std::atan2(Length(Cross(a, b)), Dot(a, b))); }

inline Vec3 WithX(Vec3 v, float x) { return {x, v.y, v.z}; }
inline Vec3 WithY(Vec3 v, float y) { return {v.x, y, v.z}; }
inline Vec3 WithZ(Vec3 v, float z) { return {v.x, v.y, z}; }

}  // namespace velo
