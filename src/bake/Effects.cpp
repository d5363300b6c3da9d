/*
 * Filters, distorts, resamples, echoes, levels, trims and loops signals. Most functions take their
 * signal by value and return the result, so calls can be chained and the caller's copy stays as it
 * was. The three filters share one loop and differ in the output they pick, while `Echo` and
 * `Reverb` share one feedback delay, which needs room for its tail added beforehand.
 */
#include "bake/Effects.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace velo::bake {
namespace {

constexpr float kSilence = 0.001f;  ///< -60 dB.

struct Bands {
    float low, band, high;
};

/// A state-variable filter, which stays stable however fast it is swept.
Signal Filter(Signal signal, const Contour& hertz, float resonance, float Bands::*output) {
    // A resonance of 0.7 gives about 1.43, close to the 1.41 of a maximally flat two-pole filter.
    const float damping = 1 / resonance;
    float bandState = 0, lowState = 0;
    for (size_t index = 0; index < signal.samples.size(); ++index) {
        // The tangent makes the cut-off land on the wanted frequency. It grows without bound at
        // half the sample rate, so the clamp stops just short, at 21609 Hz.
        const float g = std::tan(kTau / 2 * std::clamp(hertz(TimeOf(index)) / kRate, 0.f, 0.49f));
        // Solves the feedback loop for the current sample instead of using the last output, which
        // is what keeps it stable.
        const float high = (signal.samples[index] - (damping + g) * bandState - lowState) / (1 + g * (damping + g));
        const float band = g * high + bandState, low = g * band + lowState;
        bandState = band + g * high;
        lowState = low + g * band;
        // Scaling the band by the damping holds its centre at a gain of 1, whatever the resonance.
        signal.samples[index] = Bands{low, band * damping, high}.*output;
    }
    return signal;
}

/// The repeats alone, each duller than the last.
Signal Repeats(const Signal& dry, float delay, float feedback) {
    constexpr float kBrightness = 0.7f;
    const size_t lag = SamplesIn(delay);
    Signal wet;
    wet.samples.resize(dry.samples.size());
    float dulled = 0;
    // Running forwards lets each repeat feed on one already written. The first repeat is at full
    // level, and `feedback` applies from the second on.
    for (size_t index = lag; index < wet.samples.size(); ++index) {
        dulled = std::lerp(dulled, wet.samples[index - lag], kBrightness);
        wet.samples[index] = dry.samples[index - lag] + dulled * feedback;
    }
    return wet;
}

/// Smears every echo into many without colouring it.
void Diffuse(Signal& signal, float delay) {
    constexpr float kGain = 0.6f;
    std::vector<float> line(SamplesIn(delay));
    for (size_t index = 0; index < signal.samples.size(); ++index) {
        // The slot holds what was written one `delay` ago. The delay must come to at least one
        // sample, or the remainder would divide by zero.
        float& slot = line[index % line.size()];
        const float delayed = slot;
        slot = signal.samples[index] + delayed * kGain;
        // Using the same gain forwards and backwards makes this an all-pass, which leaves the
        // level of each frequency alone.
        signal.samples[index] = delayed - slot * kGain;
    }
}

}  // namespace

Signal LowPass(Signal signal, const Contour& hertz, float resonance) {
    return Filter(std::move(signal), hertz, resonance, &Bands::low);
}

Signal HighPass(Signal signal, const Contour& hertz, float resonance) {
    return Filter(std::move(signal), hertz, resonance, &Bands::high);
}

Signal BandPass(Signal signal, const Contour& hertz, float resonance) {
    return Filter(std::move(signal), hertz, resonance, &Bands::band);
}

Signal Distort(Signal signal, float drive) {
    // Dividing by `tanh(drive)` maps 1 to 1. With a drive of 2, a sample of 0.5 becomes about
    // 0.79.
    for (float& sample : signal.samples) sample = std::tanh(sample * drive) / std::tanh(drive);
    return signal;
}

Signal Resample(const Signal& signal, float rate) {
    Signal result;
    // Stops while a next sample is left to blend with: 1000 samples at a rate of 2 give 500. The
    // rate must be positive, or the loop would not end.
    for (double place = 0; place + 1 < static_cast<double>(signal.samples.size()); place += rate) {
        const auto index = static_cast<size_t>(place);
        const auto between = static_cast<float>(place - std::floor(place));
        result.samples.push_back(std::lerp(signal.samples[index], signal.samples[index + 1], between));
    }
    return result;
}

Signal Echo(Signal signal, float delay, float feedback) {
    // Makes room for the repeats down to -60 dB. A feedback of 0.5 needs about 10, so a delay of
    // 0.25 s adds about 2.5 s. The feedback must lie between 0 and 1.
    signal.Add(Signal(delay * std::log(kSilence) / std::log(feedback)), signal.Seconds());
    return Repeats(signal, delay, feedback) * feedback + signal;
}

Signal Reverb(Signal signal, float seconds, float wet, float size) {
    // No two of these share a factor, or their echoes would pile up into a pitch.
    constexpr float kWalls[] = {0.0233f, 0.0271f, 0.0311f, 0.0353f, 0.0397f, 0.0439f};
    signal.Add(Signal(seconds), signal.Seconds());
    Signal room;
    // Longer walls get less feedback, so all fade together. For 1 second and a size of 1, the
    // first wall gets about 0.85 a trip, which reaches -60 dB after some 43 trips.
    for (const float wall : kWalls) room.Add(Repeats(signal, wall * size, std::pow(kSilence, wall * size / seconds)));
    for (const float delay : {0.0089f, 0.0053f, 0.0017f}) Diffuse(room, delay * size);
    // Unrelated sounds add up in power, so the root of their number keeps the level steady.
    return std::move(room) * (wet / std::sqrt(static_cast<float>(std::size(kWalls)))) + signal;
}

Signal Normalize(Signal signal, float peak) {
    const float present = signal.Peak();
    // Silence is returned as it is, since there is no peak to divide by.
    return present > 0 ? std::move(signal) * (peak / present) : signal;
}

Signal Finish(Signal signal, float peak) {
    constexpr float kRampIn = 0.0005f, kRampOut = 0.01f;
    const auto audible = [floor = signal.Peak() * kSilence](float sample) { return std::abs(sample) > floor; };
    std::vector<float>& samples = signal.samples;
    // `base()` points just past the last audible sample. In a silent signal nothing exceeds the
    // floor, so everything is erased.
    samples.erase(std::find_if(samples.rbegin(), samples.rend(), audible).base(), samples.end());
    samples.erase(samples.begin(), std::ranges::find_if(samples, audible));
    const float end = signal.Seconds();
    const auto ramps = [end](float time) { return std::min({time / kRampIn, (end - time) / kRampOut, 1.f}); };
    // Normalising comes last because the ramps may have lowered the peak.
    return Normalize(std::move(signal) * ramps, peak);
}

Signal WithoutLeadIn(Signal signal) {
    constexpr float kWhisper = 0.02f;
    constexpr float kLeadIn = 0.003f;
    std::vector<float>& samples = signal.samples;
    const float floor = signal.Peak() * kWhisper;
    const auto onset = std::ranges::find_if(samples, [floor](float sample) { return std::abs(sample) > floor; });
    // Keeps 132 samples before the onset, or fewer if the sound starts sooner. With 0 the fade
    // below does not run.
    const size_t keep = std::min(SamplesIn(kLeadIn), static_cast<size_t>(onset - samples.begin()));
    samples.erase(samples.begin(), onset - static_cast<std::ptrdiff_t>(keep));
    for (size_t at = 0; at < keep; ++at) samples[at] *= static_cast<float>(at) / static_cast<float>(keep);
    return signal;
}

Signal CrossfadeLoop(Signal signal, float overlap) {
    // At most half, so that the start and the end being blended do not overlap.
    const size_t shared = std::min(SamplesIn(overlap), signal.samples.size() / 2);
    const size_t length = signal.samples.size() - shared;
    for (size_t index = 0; index < shared; ++index) {
        const float angle = kTau / 4 * static_cast<float>(index) / static_cast<float>(shared);
        // The first sample comes wholly from `length`, which followed the new last sample, so the
        // joint is smooth. Sine and cosine keep the power even.
        signal.samples[index] =
            signal.samples[index] * std::sin(angle) + signal.samples[length + index] * std::cos(angle);
    }
    signal.samples.resize(length);
    return signal;
}

Signal WrapLoop(const Signal& signal, float seconds) {
    Signal loop(seconds);
    for (size_t index = 0; index < signal.samples.size(); ++index) {
        // In a loop of 2 seconds, a sound at 2.5 is added at 0.5.
        loop.samples[index % loop.samples.size()] += signal.samples[index];
    }
    return loop;
}

}  // namespace velo::bake
