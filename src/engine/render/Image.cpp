/*
 * Reads and writes single pixels and converts pictures to and from PNG. Memory holds the bottom
 * row first and a file the top row, so both conversions turn the rows over.
 */
#include "engine/render/Image.h"

#include <climits>
#include <cmath>
#include <cstring>

#include <stb_image.h>
#include <stb_image_write.h>

namespace velo {

Image::Image(int width, int height, int channels)
    : width(width), height(height), channels(channels), bytes(static_cast<size_t>(width) * height * channels) {}

Color Image::At(int x, int y) const {
    const auto channel = [pixel = Pixel(x, y)](int index) { return static_cast<float>(pixel[index]) / 255; };
    // A one-channel picture has only its alpha byte to read, so the other channels are left alone.
    return channels == 1 ? kWhite.WithAlpha(channel(0)) : Color{channel(0), channel(1), channel(2), channel(3)};
}

void Image::Set(int x, int y, Color color) {
    // Clamped, then rounded to the nearest byte: 0.5 becomes 128, and 1.7 becomes 255.
    const auto byte = [](float value) { return static_cast<uint8_t>(std::lround(Clamp01(value) * 255)); };
    const std::array rgba{byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
    // Copies the last `channels` bytes: all four, or the alpha alone for one channel.
    std::copy(rgba.end() - channels, rgba.end(), Pixel(x, y));
}

std::string EncodePng(const Image& image) {
    std::string png;
    // An empty picture has no top row to start from.
    if (image.bytes.empty()) return png;
    const auto append = [](void* out, void* data, int size) {
        static_cast<std::string*>(out)->append(static_cast<const char*>(data), size);
    };
    // A file has its top row first.
    stbi_write_png_to_func(append, &png, image.width, image.height, image.channels, image.Pixel(0, image.height - 1),
                           -image.width * image.channels);
    return png;
}

std::optional<Image> DecodePng(std::string_view png) {
    // The signature turns away other formats that stb_image could read, and the size has to fit
    // its `int` parameter.
    if (!png.starts_with("\x89PNG") || png.size() > INT_MAX) return std::nullopt;
    int width = 0, height = 0;
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(png.data()), static_cast<int>(png.size()), &width,
                              &height, nullptr, 4),
        &stbi_image_free);
    if (!pixels) return std::nullopt;
    // Its default of four channels matches the four asked of the decoder, so rows can be copied
    // whole.
    Image image(width, height);
    const size_t row = static_cast<size_t>(width) * 4;
    for (int y = 0; y < height; ++y) std::memcpy(image.Pixel(0, height - 1 - y), pixels.get() + y * row, row);
    return image;
}

}  // namespace velo
