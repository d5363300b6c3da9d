#pragma once

#include "engine/math/Vector.h"

namespace velo {

namespace Perlin {

/// Improved gradient noise in about -1..1; zero wherever both coordinates are whole.
float Noise(float x, float y);

}  // namespace Perlin

/// Octaves of gradient noise, in which each counts for more where the one before it is high.
class FractalNoise {
public:
    FractalNoise(float h, float lacunarity, float octaves);

    float HybridMultifractal(float x, float y, float offset) const;

private:
    float lacunarity_, octaves_;
    float exponent_;  ///< The same weight for every octave.
};

/// Values in 0..1 that wander with the game's time.
namespace SmoothRandom {

const FractalNoise& Get();
float Get(float speed);
Vec3 GetVector3(float speed);

}  // namespace SmoothRandom

}  // namespace velo
