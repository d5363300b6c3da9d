/*
 * Turns the game clock into smooth pseudo-random values. Wander walks along the x axis of a noise
 * field as time passes, on a y that its caller picks, and clamps what it finds to 0..1.
 * FractalNoise builds that field from ever finer octaves of Perlin::Noise, which blends slopes
 * hashed from a fixed table. Nothing here is seeded, so the same time, speed and track give the
 * same value.
 */
#include "game/presentation/SmoothRandom.h"

#include <array>
#include <cstdint>

#include "engine/core/Time.h"

namespace velo {
namespace {

constexpr std::array<uint8_t, 256> kPermutation = {
    151, 160, 137, 91,  90,  15,  131, 13,  201, 95,  96,  53,  194, 233, 7,   225, 140, 36,  103, 30,  69,  142,
    8,   99,  37,  240, 21,  10,  23,  190, 6,   148, 247, 120, 234, 75,  0,   26,  197, 62,  94,  252, 219, 203,
    117, 35,  11,  32,  57,  177, 33,  88,  237, 149, 56,  87,  174, 20,  125, 136, 171, 168, 68,  175, 74,  165,
    71,  134, 139, 48,  27,  166, 77,  146, 158, 231, 83,  111, 229, 122, 60,  211, 133, 230, 220, 105, 92,  41,
    55,  46,  245, 40,  244, 102, 143, 54,  65,  25,  63,  161, 1,   216, 80,  73,  209, 76,  132, 187, 208, 89,
    18,  169, 200, 196, 135, 130, 116, 188, 159, 86,  164, 100, 109, 198, 173, 186, 3,   64,  52,  217, 226, 250,
    124, 123, 5,   202, 38,  147, 118, 126, 255, 82,  85,  212, 207, 206, 59,  227, 47,  16,  58,  17,  182, 189,
    28,  42,  223, 183, 170, 213, 119, 248, 152, 2,   44,  154, 163, 70,  221, 153, 101, 155, 167, 43,  172, 9,
    129, 22,  39,  253, 19,  98,  108, 110, 79,  113, 224, 232, 178, 185, 112, 104, 218, 246, 97,  228, 251, 34,
    242, 193, 238, 210, 144, 12,  191, 179, 162, 241, 81,  51,  145, 235, 249, 14,  239, 107, 49,  192, 214, 31,
    181, 199, 106, 157, 184, 84,  204, 176, 115, 121, 50,  45,  127, 4,   150, 254, 138, 236, 205, 93,  222, 114,
    67,  29,  24,  72,  243, 141, 128, 195, 78,  66,  215, 61,  156, 180};

// The mask repeats the grid every 256 cells and keeps negative coordinates inside the table: -1
// reads entry 255.
int Hash(int value) { return kPermutation[static_cast<size_t>(value & 255)]; }

// Its slope is zero at 0 and 1, so neighbouring cells join without a crease; 0.5 stays 0.5.
float Fade(float t) { return t * t * t * (t * (t * 6 - 15) + 10); }

/// The slope that belongs to a corner of the grid, at (x, y) from that corner.
float Gradient(int column, int row, float x, float y) {
    const int hash = Hash(Hash(Hash(column) + row)) & 15;
    const float u = hash < 8 ? x : y;
    const float v = hash < 4 ? y : hash == 12 || hash == 14 ? x : 0;
    return (hash & 1 ? -u : u) + (hash & 2 ? -v : v);
}

float Wander(float speed, float track) {
    // At speed 1 a grid cell takes 100 seconds to cross, at speed 10 ten. Sums above 0.6 are held
    // at 1, negative ones at 0.
    return Clamp01(SmoothRandom::Get().HybridMultifractal(Time::Now() * 0.01f * speed, track, 0.58f) / 0.6f);
}

}  // namespace

float Perlin::Noise(float x, float y) {
    const int column = FloorToInt(x), row = FloorToInt(y);
    x -= std::floor(x);
    y -= std::floor(y);
    const float below = LerpUnclamped(Gradient(column, row, x, y), Gradient(column + 1, row, x - 1, y), Fade(x));
    const float above =
        LerpUnclamped(Gradient(column, row + 1, x, y - 1), Gradient(column + 1, row + 1, x - 1, y - 1), Fade(x));
    return LerpUnclamped(below, above, Fade(y));
}

FractalNoise::FractalNoise(float h, float lacunarity, float octaves)
    : lacunarity_(lacunarity), octaves_(octaves), exponent_(std::pow(lacunarity, -h)) {}

float FractalNoise::HybridMultifractal(float x, float y, float offset) const {
    const int wholeOctaves = static_cast<int>(octaves_);
    float result = 0, weight = 1;
    for (int octave = 0; octave < wholeOctaves; ++octave) {
        // Capping the weight at 1 first keeps high octaves from building each other up without
        // limit. With noise 0.3, offset 0.58 and a factor of 0.4 the first octave adds 0.352, and
        // the second is scaled by that.
        weight = std::min(weight, 1.f) * (Perlin::Noise(x, y) + offset) * exponent_;
        result += weight;
        x *= lacunarity_;
        y *= lacunarity_;
    }
    // 8.36 octaves are eight whole ones and 0.36 of a ninth, which takes neither the offset nor
    // the running weight.
    return result + (octaves_ - static_cast<float>(wholeOctaves)) * Perlin::Noise(x, y) * exponent_;
}

const FractalNoise& SmoothRandom::Get() {
    static const FractalNoise noise(1.27f, 2.04f, 8.36f);
    return noise;
}

float SmoothRandom::Get(float speed) { return Wander(speed, 15.7f); }

Vec3 SmoothRandom::GetVector3(float speed) {
    return {Wander(speed, 15.73f), Wander(speed, 63.94f), Wander(speed, 0.2f)};
}

}  // namespace velo
