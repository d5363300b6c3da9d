#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Random.h"

/// Easing curves, where `v` is the progress from 0 to 1, and small helpers for integers and chance.
namespace velo::Mathfx {

/// Eases in and out. Only the result is clamped: past 1, `v` leads back to `start`.
float Hermite(float start, float end, float v);
/// Eases out.
float Sinerp(float start, float end, float v);
/// Eases in.
float Coserp(float start, float end, float v);
/// Overshoots `end` and settles on it.
float Berp(float start, float end, float v);
/// Drops onto `end` and bounces.
float Bounce(float start, float end, float v);
/// Reaches `end` a third of the way, and returns to `start`.
float DragBounce(float start, float end, float v);
/// Not clamped.
inline float Lerp(float start, float end, float v) { return end * v + (1 - v) * start; }
float Exponential(float start, float end, float v, float power = 2);
/// Passes through `middle` half way.
float Parameter(float start, float middle, float end, float v);
/// Half a wave of amplitude `max` above `min`.
inline float Sin(float min, float max, float alpha) { return std::sin(alpha * kPi) * max + min; }
inline float Sin01(float t) { return (std::sin(t) + 1) / 2; }
/// At `end` for odd `seed`, at `start` for even.
inline float PingPong(float start, float end, float seed) { return LerpUnclamped(start, end, velo::PingPong(seed, 1)); }
/// Rises from `start` by 1.
float EaseOutCubic(float start, float duration, float elapsed);

float ClampAngle(float angle, float min, float max);
inline int Clamp(int value, int min, int max) { return value > max ? max : value < min ? min : value; }
inline int ClampZero(int value) { return std::max(value, 0); }
/// An index stepped round a list of `length` items; 0 when there are none.
int Repeat(int value, int length);
/// The binary digits, at least 8 or 16 of them.
std::string Bitmask(int32_t value);
std::string Bitmask(int64_t value);

inline float RandomHalf(float value) { return Random().Float(-value / 2, value / 2); }
inline float RandomSign() { return Random().Int(0, 2) == 0 ? -1.f : 1.f; }
float RandomSign(float min, float max);

/// The list must not be empty.
decltype(auto) RandomInArray(auto& list) { return Random().Pick(list); }

template <class T>
std::vector<T> Shuffle(std::vector<T> list) {
    for (size_t left = list.size(); left > 1; --left) {
        std::swap(list[static_cast<size_t>(Random().Int(0, static_cast<int>(left)))], list[left - 1]);
    }
    return list;
}

}  // namespace velo::Mathfx
