#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velo {

/// 16-bit sound, as a WAV file holds it.
struct Wav {
    int rate = 44100;              ///< Samples a second in each channel.
    int channels = 1;              ///< One or two.
    std::vector<int16_t> samples;  ///< Interleaved, left first.

    float Seconds() const { return static_cast<float>(samples.size()) / static_cast<float>(rate * channels); }
};

std::string EncodeWav(const Wav& wav);
/// Nothing unless the bytes are a whole file of 16-bit PCM.
std::optional<Wav> DecodeWav(std::string_view bytes);

/// The length of a file that `EncodeWav` wrote, from its first `kWavHeaderSize` bytes; 0 for any other bytes.
float WavSeconds(std::string_view header);
inline constexpr size_t kWavHeaderSize = 44;

}  // namespace velo
