/*
 * Shapes a progress value into a curve and blends from start to end with it; the rest wraps angles
 * and indices, prints bits and draws a signed random number. Some curves leave the limiting to the
 * blend, while others clamp the progress first.
 */
#include "game/frame/Mathfx.h"

#include <fmt/format.h>

namespace velo::Mathfx {

float Hermite(float start, float end, float v) { return velo::Lerp(start, end, v * v * (3 - 2 * v)); }

float Sinerp(float start, float end, float v) { return velo::Lerp(start, end, std::sin(v * kPi / 2)); }

float Coserp(float start, float end, float v) { return velo::Lerp(start, end, 1 - std::cos(v * kPi / 2)); }

float Berp(float start, float end, float v) {
    v = Clamp01(v);
    const float wobble = std::sin(v * kPi * (0.2f + 2.5f * v * v * v)) * std::pow(1 - v, 2.2f);
    // The factor passes 1 during the overshoot, which the clamping Lerp would cut off.
    return LerpUnclamped(start, end, (v + wobble) * (1 + 1.2f * (1 - v)));
}

float Bounce(float start, float end, float v) {
    const float x = Clamp01(v) * 2.75f;
    // The arcs are parabolas that meet at 1, so nothing jumps: at x = 2, both 0.25 + 0.75 and
    // 0.0625 + 0.9375 give 1.
    const auto arc = [&](float middle, float low) { return velo::Lerp(start, end, (x - middle) * (x - middle) + low); };
    if (x < 1) return arc(0, 0);
    if (x < 2) return arc(1.5f, 0.75f);
    if (x < 2.5f) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

float DragBounce(float start, float end, float v) {
    v = Clamp01(v);
    // The factor 6.75 brings the peak to 1: at v = 1/3 it is 6.75 * 1/3 * 4/9.
    return velo::Lerp(start, end, 6.75f * v * (1 - v) * (1 - v));
}

float Exponential(float start, float end, float v, float power) { return velo::Lerp(start, end, std::pow(v, power)); }

float Parameter(float start, float middle, float end, float v) {
    return v < 0.5f ? velo::Lerp(start, middle, 2 * v) : velo::Lerp(middle, end, 2 * (v - 0.5f));
}

float EaseOutCubic(float start, float duration, float elapsed) {
    // Runs from -1 to 0 and stays there; a zero duration ends at once, without a division.
    const float t = elapsed >= duration ? 0 : elapsed / duration - 1;
    return t * t * t + 1 + start;
}

float ClampAngle(float angle, float min, float max) {
    // Takes off whole turns but keeps the sign: 725 becomes 5 and -725 becomes -5, while 720 stops
    // at 360.
    if (std::abs(angle) > 360) angle -= Sign(angle) * 360 * (std::ceil(std::abs(angle) / 360) - 1);
    return velo::Clamp(angle, min, max);
}

int Repeat(int value, int length) {
    if (length <= 0) return 0;
    const int rest = value % length;
    // The remainder takes the sign of the value, so -1 in a list of 5 becomes 4.
    return rest < 0 ? rest + length : rest;
}

// Unsigned, so that a negative value shows its two's complement bits instead of a minus sign.
std::string Bitmask(int32_t value) { return fmt::format("{:08b}", static_cast<uint32_t>(value)); }

std::string Bitmask(int64_t value) { return fmt::format("{:016b}", static_cast<uint64_t>(value)); }

float RandomSign(float min, float max) {
    const float size = Random().Float(min, max);
    return size * RandomSign();
}

}  // namespace velo::Mathfx
