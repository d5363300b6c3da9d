/*
 * Makes textures whose size is known at once, while their pixels may wait in `make_` until
 * `Pixels` first needs them. `Write` patches the pixels and widens the range of rows that
 * `TakeChangedRows` hands to the backend.
 */
#include "engine/render/Texture.h"

#include <stdexcept>

#include <stb_image.h>

#include "platform/system/Folders.h"
#include "platform/system/Log.h"

namespace velo {
namespace {

/// `u` and `v` are in -1..1, laid out as GL reads each face.
Vec3 CubeDirection(int face, float u, float v) {
    // The middle of a face, where u and v are 0, gives its axis: face 2 gives (0, 1, 0).
    const Vec3 directions[] = {{1, -v, -u}, {-1, -v, u}, {u, 1, v}, {u, -1, -v}, {u, -v, 1}, {-u, -v, -1}};
    return Normalized(directions[face]);
}

}  // namespace

Texture::Texture(Key, Kind kind, int width, int height, Sampling sampling)
    : kind_(kind), width_(std::max(width, 1)), height_(std::max(height, 1)), sampling_(sampling) {}

TexturePtr Texture::FromImage(Image image, Sampling sampling) {
    auto texture = std::make_shared<Texture>(Key{}, Kind::Flat, image.width, image.height, sampling);
    texture->pixels_ = image.bytes.empty() ? Image(1, 1) : std::move(image);
    return texture;
}

TexturePtr Texture::FromFunction(int width, int height, std::function<Color(Vec2)> paint, Sampling sampling) {
    auto texture = std::make_shared<Texture>(Key{}, Kind::Flat, width, height, sampling);
    // A plain pointer, since the function lives inside the texture: a shared one would keep the
    // texture alive for ever.
    texture->make_ = [self = texture.get(), paint = std::move(paint)] {
        Image image(self->width_, self->height_);
        for (int y = 0; y < image.height; ++y) {
            // The half moves to a pixel's middle: at a width of 4, x runs from 0.125 to 0.875.
            for (int x = 0; x < image.width; ++x) image.Set(x, y, paint((Vec2{x, y} + 0.5f) / self->Size()));
        }
        return image;
    };
    return texture;
}

TexturePtr Texture::FromAsset(std::string_view path, Sampling sampling) {
    const Path file = Folders::Assets() / path;
    int width = 0, height = 0;
    // Reads the size without decoding the picture.
    if (!stbi_info(file.c_str(), &width, &height, nullptr)) {
        Log::Error("There is no picture \"{}\"", path);
        return FromImage({}, sampling);
    }
    auto texture = std::make_shared<Texture>(Key{}, Kind::Flat, width, height, sampling);
    texture->make_ = [file, width, height] {
        std::optional<Image> image = DecodePng(ReadFile(file).value_or(""));
        // The size has already been given out, so a file that no longer matches it is replaced by
        // a blank of that size.
        if (image && image->width == width && image->height == height) return std::move(*image);
        Log::Error("The picture \"{}\" is damaged", file.string());
        return Image(width, height);
    };
    return texture;
}

TexturePtr Texture::CubeMap(int size, std::function<Color(Vec3)> paint) {
    auto texture = std::make_shared<Texture>(Key{}, Kind::Cube, size, size, Sampling{.mipmaps = false});
    // Takes the size from the texture, where it is at least 1.
    texture->make_ = [size = texture->width_, paint = std::move(paint)] {
        Image image(size, size * 6);
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < size; ++x) {
                // With a size of 4, row 9 is row 1 of face 2, and u runs from -0.75 to 0.75.
                const Vec2 uv = (Vec2{x, y % size} + 0.5f) / static_cast<float>(size) * 2.f - 1.f;
                image.Set(x, y, paint(CubeDirection(y / size, uv.x, uv.y)).WithAlpha(1));
            }
        }
        return image;
    };
    return texture;
}

TexturePtr Texture::RenderTarget(int width, int height) {
    return std::make_shared<Texture>(Key{}, Kind::Target, width, height, Sampling{.mipmaps = false});
}

const Image& Texture::Pixels() const {
    // Emptying `make_` means that the pixels are made once, and what the function captured is then
    // released.
    if (make_) pixels_ = std::exchange(make_, nullptr)();
    return pixels_;
}

void Texture::Write(int x, int y, const Image& patch) {
    // `Pixels()` also makes any waiting pixels here; made later, they would overwrite the patch.
    if (kind_ != Kind::Flat || Pixels().channels != patch.channels || x < 0 || y < 0 || x + patch.width > width_ ||
        y + patch.height > height_) {
        throw std::logic_error("a patch does not fit its texture");
    }
    for (int row = 0; row < patch.height; ++row) {
        std::copy_n(patch.Pixel(0, row), patch.width * patch.channels, pixels_.Pixel(x, y + row));
    }
    // An empty range starts at 0, which must not count as a changed row. Writing rows 10 to 14 and
    // then 4 to 6 gives 4 up to 15, with the untouched rows between included.
    changed_.first = changed_.top > changed_.first ? std::min(changed_.first, y) : y;
    changed_.top = std::max(changed_.top, y + patch.height);
}

}  // namespace velo
