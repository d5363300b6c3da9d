/*
 * Converts between 16-bit samples and WAV bytes. The encoder writes one fixed 44-byte header
 * followed by the samples, and `WavSeconds` relies on that layout to find its numbers without a
 * search. The decoder walks the chunks instead, so it also takes files with others in between, as
 * long as the format comes before the data.
 */
#include "platform/formats/Wav.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace velo {
namespace {

static_assert(std::endian::native == std::endian::little, "numbers are copied as they lie in memory");

constexpr uint16_t kPcm = 1;
constexpr size_t kChunkHeadSize = 8;
constexpr size_t kFirstChunk = 12;

// Copied to and from the file as raw bytes: 2 + 2 + 4 + 4 + 2 + 2 = 16 without padding, so the
// fields' order and widths must stay. Zero channels make it unplayable until a format chunk has
// been read.
struct Format {
    uint16_t encoding = kPcm, channels = 0;
    uint32_t rate = 0, bytesPerSecond = 0;
    uint16_t bytesPerFrame = 0, bits = 16;

    bool Playable() const {
        return encoding == kPcm && bits == 16 && (channels == 1 || channels == 2) && rate > 0 && rate <= 384'000;
    }
};

template <class T>
void Append(std::string& bytes, const T& value) {
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

template <class T>
T ReadAt(std::string_view bytes, size_t offset) {
    T value;
    // A copy, because the offset need not be aligned for `T`. The caller must have checked that
    // enough bytes are there.
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

bool IsWav(std::string_view bytes) {
    return bytes.size() >= kWavHeaderSize && bytes.starts_with("RIFF") && bytes.substr(8, 4) == "WAVE";
}

}  // namespace

std::string EncodeWav(const Wav& wav) {
    const auto dataSize = static_cast<uint32_t>(wav.samples.size() * sizeof(int16_t));
    Format format{.channels = static_cast<uint16_t>(wav.channels), .rate = static_cast<uint32_t>(wav.rate)};
    format.bytesPerFrame = format.channels * sizeof(int16_t);
    format.bytesPerSecond = format.rate * format.bytesPerFrame;

    std::string bytes = "RIFF";
    // The size leaves out the first 8 bytes: 100 bytes of samples give 136.
    Append<uint32_t>(bytes, kWavHeaderSize - kChunkHeadSize + dataSize);
    bytes += "WAVEfmt ";
    Append<uint32_t>(bytes, sizeof format);
    Append(bytes, format);
    bytes += "data";
    Append(bytes, dataSize);
    bytes.append(reinterpret_cast<const char*>(wav.samples.data()), dataSize);
    return bytes;
}

std::optional<Wav> DecodeWav(std::string_view bytes) {
    if (!IsWav(bytes)) return std::nullopt;
    Format format;
    for (size_t at = kFirstChunk; at + kChunkHeadSize <= bytes.size();) {
        const std::string_view name = bytes.substr(at, 4);
        const size_t size = ReadAt<uint32_t>(bytes, at + 4);
        const std::string_view body = bytes.substr(at + kChunkHeadSize, size);
        // `substr` shortens the body at the end of the input, so a shorter body means that the
        // chunk is cut off.
        if (body.size() < size) break;
        if (name == "fmt " && size >= sizeof format) format = ReadAt<Format>(body, 0);
        if (name == "data" && format.Playable()) {
            Wav wav{static_cast<int>(format.rate), format.channels};
            // Drops an incomplete last frame: 10 bytes of stereo are 5 samples, of which 4 are
            // kept.
            wav.samples.resize(size / sizeof(int16_t) / format.channels * format.channels);
            std::copy_n(body.data(), wav.samples.size() * sizeof(int16_t), reinterpret_cast<char*>(wav.samples.data()));
            return wav;
        }
        // Chunks are padded to an even length, so one of 5 bytes moves on by 8 + 5 + 1 = 14.
        at += kChunkHeadSize + size + size % 2;
    }
    return std::nullopt;
}

float WavSeconds(std::string_view header) {
    if (!IsWav(header)) return 0;
    const auto format = ReadAt<Format>(header, kFirstChunk + kChunkHeadSize);
    if (!format.Playable()) return 0;
    const auto dataSize = ReadAt<uint32_t>(header, kWavHeaderSize - sizeof(uint32_t));
    const auto samples = dataSize / sizeof(int16_t);
    // `Playable` has ruled out a zero divisor. At most 384,000 times 2, the product also fits its
    // type.
    return static_cast<float>(samples) / static_cast<float>(format.rate * format.channels);
}

}  // namespace velo
