/*
 * Implements the sample arithmetic and the time curves that sounds are built from. The curves are
 * closures that own their parameters, so they outlive the call that made them. Multiplying a
 * signal by one evaluates it at the time of each sample.
 */
#include "bake/Signal.h"

#include <algorithm>
#include <cmath>

namespace velo::bake {

// Rounds to the nearest sample, and takes negative times as 0.
size_t SamplesIn(float seconds) { return static_cast<size_t>(std::lround(std::max<double>(seconds, 0) * kRate)); }

Contour Decay(float attack, float halfLife) {
    // With an attack of 0 the division is never reached for times from 0 on.
    return [=](float time) { return time < attack ? time / attack : std::exp2((attack - time) / halfLife); };
}

Contour Glide(float from, float to, float seconds) {
    // Equal times give equal ratios: from 100 to 400, the halfway value is 200.
    return [=](float time) { return from * std::pow(to / from, std::min(time / seconds, 1.f)); };
}

Contour Through(std::vector<std::pair<float, float>> points) {
    return [points = std::move(points)](float time) {
        const auto next = std::ranges::find_if(points, [time](const auto& point) { return point.first > time; });
        // Before the first point its value holds, and after the last one that value does. There
        // must be at least one point.
        if (next == points.begin()) return next->second;
        const auto [lastTime, lastValue] = *(next - 1);
        if (next == points.end()) return lastValue;
        return std::lerp(lastValue, next->second, (time - lastTime) / (next->first - lastTime));
    };
}

float Signal::Peak() const {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

Signal& Signal::Add(const Signal& other, float atSeconds) {
    const size_t start = SamplesIn(atSeconds);
    samples.resize(std::max(samples.size(), start + other.samples.size()));
    for (size_t index = 0; index < other.samples.size(); ++index) samples[start + index] += other.samples[index];
    return *this;
}

Signal operator+(Signal a, const Signal& b) { return std::move(a.Add(b)); }

Signal operator*(Signal signal, const Contour& gain) {
    for (size_t index = 0; index < signal.samples.size(); ++index) signal.samples[index] *= gain(TimeOf(index));
    return signal;
}

}  // namespace velo::bake
