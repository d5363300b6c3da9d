/*
 * Draws numbers, directions and points from one 64-bit state that each call to Next moves on. The
 * other draws are built on Next, so adding, dropping or reordering one changes all that follow it.
 */
#include "engine/math/Random.h"

namespace velo {

uint32_t RandomSequence::Next() {
    // SplitMix64.
    uint64_t bits = state_ += 0x9E3779B97F4A7C15u;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9u;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EBu;
    return static_cast<uint32_t>((bits ^ bits >> 31) >> 32);
}

// A float holds 24 bits exactly, and dividing by the largest such number lets 1 itself come up.
float RandomSequence::Value() { return static_cast<float>(Next() >> 8) / 0xFFFFFF; }

int RandomSequence::Int(int min, int top) {
    if (top <= min) return min;
    // The span is taken in 64 bits, since `top - min` can overflow an int.
    const auto span = static_cast<uint64_t>(static_cast<int64_t>(top) - min);
    // Scales the draw instead of taking a remainder: with a span of 10, a draw of 0x80000000 gives
    // `min` + 5.
    return static_cast<int>(min + static_cast<int64_t>(Next() * span >> 32));
}

Vec3 RandomSequence::InsideUnitSphere() {
    const Vec3 direction = OnUnitSphere();
    // Volume grows with the cube of the radius, so without the cube root points would crowd the
    // centre.
    return direction * std::cbrt(Value());
}

Vec2 RandomSequence::InsideUnitCircle() {
    const float angle = Float(0, kTau);
    // The square root does the same for area.
    return Vec2{std::cos(angle), std::sin(angle)} * std::sqrt(Value());
}

Vec3 RandomSequence::OnUnitSphere() {
    // Equal bands of height cover equal areas of a sphere, so an even height gives even
    // directions.
    const float height = Float(-1, 1), angle = Float(0, kTau);
    const float radius = std::sqrt(1 - height * height);
    return {std::cos(angle) * radius, height, std::sin(angle) * radius};
}

RandomSequence& Random() {
    static RandomSequence sequence;
    return sequence;
}

}  // namespace velo
