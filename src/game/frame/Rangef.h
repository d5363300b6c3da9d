#pragma once

#include "engine/math/Random.h"

namespace velo {

/// A range of floats, both ends included. Nothing requires `min` to be the smaller.
struct Rangef {
    float min = 0;
    float max = 1;

    float Range() const { return max - min; }
    float random() const { return Random().Float(min, max); }
    float Clamp(float value) const { return velo::Clamp(value, min, max); }
    float Lerp(float t) const { return velo::Lerp(min, max, t); }
    float InverseLerp(float value) const { return velo::InverseLerp(min, max, value); }
    bool Contains(float value) const { return value >= min && value <= max; }
};

}  // namespace velo
