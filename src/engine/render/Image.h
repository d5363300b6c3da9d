#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace velo {

/// Pixels in main memory, the bottom row first.
struct Image {
    int width = 0, height = 0;
    int channels = 4;  ///< 4: red, green, blue and straight alpha. 1: the alpha of a white picture.
    std::vector<uint8_t> bytes;

    Image() = default;
    /// All bytes are zero.
    Image(int width, int height, int channels = 4);

    Color At(int x, int y) const;
    void Set(int x, int y, Color color);
    uint8_t* Pixel(int x, int y) { return bytes.data() + Offset(x, y); }
    const uint8_t* Pixel(int x, int y) const { return bytes.data() + Offset(x, y); }

private:
    ptrdiff_t Offset(int x, int y) const { return (static_cast<ptrdiff_t>(y) * width + x) * channels; }
};

std::string EncodePng(const Image& image);
/// Always four channels; nothing when the bytes are not a picture.
std::optional<Image> DecodePng(std::string_view png);

}  // namespace velo
