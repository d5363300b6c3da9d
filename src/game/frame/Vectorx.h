/*
 * Evaluates each curve once between 0 and 1 and blends the two vectors by the result, so that all
 * components move by the same share. The blend is unclamped because a curve may leave that range:
 * a share of 1.1 lands a tenth of the way past `end`, which an overshoot needs.
 */
#pragma once

#include "engine/math/Vector.h"
#include "game/frame/Mathfx.h"

// The curves of `Mathfx`, for vectors.

namespace velo::Vector2x {

inline Vec2 Sinerp(Vec2 start, Vec2 end, float v) { return LerpUnclamped(start, end, Mathfx::Sinerp(0, 1, v)); }
inline Vec2 Hermite(Vec2 start, Vec2 end, float v) { return LerpUnclamped(start, end, Mathfx::Hermite(0, 1, v)); }

}  // namespace velo::Vector2x

namespace velo::Vector3x {

inline Vec3 Sinerp(Vec3 start, Vec3 end, float v) { return LerpUnclamped(start, end, Mathfx::Sinerp(0, 1, v)); }
inline Vec3 Coserp(Vec3 start, Vec3 end, float v) { return LerpUnclamped(start, end, Mathfx::Coserp(0, 1, v)); }
inline Vec3 Hermite(Vec3 start, Vec3 end, float v) { return LerpUnclamped(start, end, Mathfx::Hermite(0, 1, v)); }
/// The standard overshoot of everything that slides or pops in.
inline Vec3 Berp(Vec3 start, Vec3 end, float v) { return LerpUnclamped(start, end, Mathfx::Berp(0, 1, v)); }

// Works on each component, so (2, 4, 1) gives (0.5, 0.25, 1). A zero component has no finite
// inverse.
inline Vec3 Inverse(Vec3 a) { return 1.f / a; }
inline Vec3 ExtractVertical(Vec3 v, Vec3 axis, float weight) { return Project(v, axis) * weight; }
inline Vec3 ExtractHorizontal(Vec3 v, Vec3 normal, float weight) { return ProjectOnPlane(v, normal) * weight; }

}  // namespace velo::Vector3x
