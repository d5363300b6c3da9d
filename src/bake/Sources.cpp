/*
 * Makes the raw signals that sound recipes are built from. Tone and Fm move an angle forward
 * sample by sample, so a gliding pitch bends the wave without a jump. Struck sums decaying Tones,
 * while Noise depends on its seed alone.
 */
#include "bake/Sources.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace velo::bake {
namespace {

/// A ramp from -1 to 1 whose drop is rounded over a sample on each side, which keeps its overtones from folding back.
float Saw(float phase, float step) {
    const float after = std::max(1 - phase / step, 0.f), before = std::max(1 - (1 - phase) / step, 0.f);
    return 2 * phase - 1 + after * after - before * before;
}

float Sample(Wave wave, float phase, float step) {
    if (wave == Wave::Sine) return std::sin(kTau * phase);
    // The shift makes it start at zero and rise, as the sine does: phase 0 gives 0, and 0.25 gives
    // 1.
    if (wave == Wave::Triangle) return 4 * std::abs(std::fmod(phase + 0.75f, 1.f) - 0.5f) - 1;
    if (wave == Wave::Saw) return Saw(phase, step);
    // Two saws half a cycle apart cancel each other's slope, which leaves 1 and then -1, with both
    // edges rounded.
    return Saw(std::fmod(phase + 0.5f, 1.f), step) - Saw(phase, step);
}

}  // namespace

float Note(float number) { return 440 * std::exp2((number - 69) / 12); }

Signal Tone(Wave wave, float seconds, const Contour& hertz) {
    Signal tone(seconds);
    double phase = 0;
    for (size_t index = 0; index < tone.samples.size(); ++index) {
        // The floor keeps the step above zero, because Saw divides by it.
        const float step = std::max(hertz(TimeOf(index)), 0.001f) / kRate;
        tone.samples[index] = Sample(wave, static_cast<float>(phase), step);
        phase = std::fmod(phase + step, 1);
    }
    return tone;
}

Signal Fm(float seconds, const Contour& hertz, float ratio, const Contour& depth) {
    Signal tone(seconds);
    double angle = 0;
    for (size_t index = 0; index < tone.samples.size(); ++index) {
        // The angle is not wrapped: at a ratio such as 1.47 a wrap would make the inner sine jump.
        tone.samples[index] = static_cast<float>(std::sin(angle + depth(TimeOf(index)) * std::sin(angle * ratio)));
        angle += kTau * hertz(TimeOf(index)) / kRate;
    }
    return tone;
}

Signal Noise(float seconds, unsigned seed) {
    Signal noise(seconds);
    std::mt19937 generator(seed);
    for (float& sample : noise.samples) sample = std::ldexp(static_cast<float>(generator()), -31) - 1;
    return noise;
}

Signal Struck(float hertz, std::initializer_list<Partial> partials) {
    constexpr float kHalvingsToSilence = 11, kAttack = 0.0007f;
    Signal ring;
    for (const auto& [ratio, gain, halfLife] : partials) {
        // At or above half the sample rate a partial would fold back as a false, lower pitch.
        if (hertz * ratio >= kRate / 2.f) continue;
        ring.Add(Tone(Wave::Sine, halfLife * kHalvingsToSilence, hertz * ratio) * Decay(kAttack, halfLife) * gain);
    }
    return ring;
}

}  // namespace velo::bake
