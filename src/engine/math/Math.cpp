/*
 * Turns real numbers into ints that stay in range, eases a value towards a target, and makes noise
 * from hashed lattice points. Noise finds the cell that a point is in, asks Gradient for the slope
 * at its four corners and blends them. Nothing here keeps state: SmoothDamp's memory is the
 * velocity that the caller hands back on each call.
 */
#include "engine/math/Math.h"

#include <cstdint>
#include <limits>

namespace velo {
namespace {

/// The slope of the noise at a lattice point, taken along the offset (dx, dy) from it.
float Gradient(int x, int y, float dx, float dy) {
    // Unsigned products wrap, so negative coordinates hash as well as positive ones.
    uint32_t hash = static_cast<uint32_t>(x) * 0x9E3779B1u ^ static_cast<uint32_t>(y) * 0x85EBCA77u;
    hash = (hash ^ (hash >> 15)) * 0x2C1B3C6Du;
    const float angle = static_cast<float>((hash ^ (hash >> 13)) & 0xFFFFu) * (kTau / 65536);
    return std::cos(angle) * dx + std::sin(angle) * dy;
}

}  // namespace

int TruncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // Casting a double that int cannot hold is undefined, so the clamp comes first: 3e9 gives
    // 2147483647. A clamp lets NaN through, hence the separate test.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    const float stiffness = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-stiffness * deltaTime);
    const float offset = current - target;
    // The closed form of the spring, so two half steps land where one whole step does, apart from
    // rounding. It needs the old velocity, which the next line overwrites.
    const float drift = (velocity + stiffness * offset) * deltaTime;
    velocity = (velocity - stiffness * drift) * decay;
    return target + (offset + drift) * decay;
}

float Noise(float x, float y) {
    const int column = FloorToInt(x), row = FloorToInt(y);
    const float dx = x - std::floor(x), dy = y - std::floor(y);
    const float below = SmoothStep(Gradient(column, row, dx, dy), Gradient(column + 1, row, dx - 1, dy), dx);
    const float above =
        SmoothStep(Gradient(column, row + 1, dx, dy - 1), Gradient(column + 1, row + 1, dx - 1, dy - 1), dx);
    // At the middle of a cell each corner is 0.707 away, so unit slopes blend to at most 0.707
    // there, which scales to 0.5. On a lattice point the result is exactly 0.5.
    return Clamp01(0.5f + SmoothStep(below, above, dy) * std::numbers::sqrt2_v<float> / 2);
}

}  // namespace velo
