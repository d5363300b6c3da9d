#pragma once

#include <concepts>
#include <functional>
#include <numbers>
#include <utility>
#include <vector>

namespace velo::bake {

inline constexpr int kRate = 44100;  ///< Samples a second.
inline constexpr float kTau = 2 * std::numbers::pi_v<float>;

size_t SamplesIn(float seconds);
inline float TimeOf(size_t sample) { return static_cast<float>(sample) / kRate; }

/// A gain, pitch or cut-off over time: a constant, or any function of the seconds since the sound began.
class Contour {
public:
    Contour(float constant) : at_([constant](float) { return constant; }) {}
    Contour(std::invocable<float> auto function) : at_(std::move(function)) {}

    float operator()(float seconds) const { return at_(seconds); }

private:
    std::function<float(float)> at_;
};

/// Rises to 1 in `attack` seconds, then halves in every `halfLife`.
Contour Decay(float attack, float halfLife);
/// Evenly in pitch from one positive value to another, where it stays.
Contour Glide(float from, float to, float seconds);
/// Straight lines through points of (seconds, value), in order of time.
Contour Through(std::vector<std::pair<float, float>> points);

/// One channel of sound, with full scale at 1.
struct Signal {
    std::vector<float> samples;

    Signal() = default;
    /// Silence.
    explicit Signal(float seconds) : samples(SamplesIn(seconds)) {}

    float Seconds() const { return TimeOf(samples.size()); }
    float Peak() const;

    /// Mixes another signal in, growing to hold it.
    Signal& Add(const Signal& other, float atSeconds = 0);
};

Signal operator+(Signal a, const Signal& b);
Signal operator*(Signal signal, const Contour& gain);

}  // namespace velo::bake
