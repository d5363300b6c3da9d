#include "engine/render/gl/GlTexture.h"

#include <algorithm>
#include <bit>
#include <vector>

#include <fmt/format.h>

#include "engine/render/Quality.h"

namespace velo {
namespace {

constexpr GLenum kMaxAnisotropy = 0x84FE;

bool HasAnisotropy() {
    const std::string_view extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return extensions.find("GL_EXT_texture_filter_anisotropic") != std::string_view::npos;
}

void SetSampling(GLenum target, const Sampling& sampling) {
    const bool software = Quality::Current().device.software;
    const GLint filter = sampling.smooth ? GL_LINEAR : GL_NEAREST;
    // Blending two levels doubles the cost of every pixel in software, and anisotropy is far worse.
    const GLint mipFilter = software ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR;
    glTexParameteri(target, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(target, GL_TEXTURE_MIN_FILTER, sampling.mipmaps ? mipFilter : filter);
    if (sampling.mipmaps && !software && HasAnisotropy()) glTexParameterf(target, kMaxAnisotropy, 8);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(target, axis, sampling.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
}

/// One level of a flat picture, its colours premultiplied by their alpha.
struct Level {
    int width, height;
    std::vector<uint8_t> bytes;
};

/// The next level down: each pixel the mean of the two by two above it; an odd side leaves out its last row or column,
/// and a side of one pixel stays one. Made here rather than by the driver, which in software first waits for all that
/// the frame has drawn so far, and takes longer still on a side that is not a power of two (86 ms for the 512 x 288
/// vignette that a crash shows).
Level HalfOf(const Level& level, int channels) {
    Level half{std::max(level.width / 2, 1), std::max(level.height / 2, 1), {}};
    half.bytes.resize(static_cast<size_t>(half.width) * static_cast<size_t>(half.height) *
                      static_cast<size_t>(channels));
    const auto at = [&](int x, int y, int channel) {
        const auto pixel = static_cast<size_t>(std::min(y, level.height - 1)) * static_cast<size_t>(level.width) +
                           static_cast<size_t>(std::min(x, level.width - 1));
        return unsigned{level.bytes[pixel * static_cast<size_t>(channels) + static_cast<size_t>(channel)]};
    };
    auto out = half.bytes.begin();
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            for (int channel = 0; channel < channels; ++channel) {
                const unsigned sum = at(2 * x, 2 * y, channel) + at(2 * x + 1, 2 * y, channel) +
                                     at(2 * x, 2 * y + 1, channel) + at(2 * x + 1, 2 * y + 1, channel);
                *out++ = static_cast<uint8_t>((sum + 2) / 4);
            }
        }
    }
    return half;
}

enum FormBit : unsigned {
    kFlat = 1 << 0,
    kCube = 1 << 1,
    kOneChannel = 1 << 2,
    kMipmapped = 1 << 3,
    kRepeated = 1 << 4,
    kSmooth = 1 << 5,
    kWidthPowerOfTwo = 1 << 6,
    kHeightPowerOfTwo = 1 << 7,
};

}  // namespace

unsigned GlTexture::FormOf(const Texture& texture) {
    const Sampling& sampling = texture.GetSampling();
    const int channels = texture.Channels();
    const bool flat = texture.GetKind() != Texture::Kind::Cube;
    return (flat ? kFlat : kCube) | (channels == 1 ? kOneChannel : 0u) | (sampling.mipmaps ? kMipmapped : 0u) |
           (sampling.repeat ? kRepeated : 0u) | (sampling.smooth ? kSmooth : 0u) |
           (std::has_single_bit(unsigned(texture.Width())) ? kWidthPowerOfTwo : 0u) |
           (std::has_single_bit(unsigned(texture.Height())) ? kHeightPowerOfTwo : 0u);
}

std::string GlTexture::DescribeForm(uint64_t form) {
    form &= (1u << kFormBits) - 1;
    return fmt::format("{}{}{}{}{}{}{}", form & kCube ? "cube" : "flat", form & kOneChannel ? " R8" : " RGBA8",
                       form & kMipmapped ? " mipmapped" : "", form & kRepeated ? " repeated" : "",
                       form & kSmooth ? " smooth" : " nearest", form & kWidthPowerOfTwo ? "" : " npot wide",
                       form & kHeightPowerOfTwo ? "" : " npot high");
}

TexturePtr GlTexture::StandIn(unsigned form) {
    const int width = form & kWidthPowerOfTwo ? 2 : 3, height = form & kHeightPowerOfTwo ? 2 : 3;
    if (form & kCube) return Texture::CubeMap(width, [](Vec3) { return kWhite; });
    return Texture::FromImage(
        Image(width, height, form & kOneChannel ? 1 : 4),
        {.repeat = (form & kRepeated) != 0, .mipmaps = (form & kMipmapped) != 0, .smooth = (form & kSmooth) != 0});
}

GlTexture::GlTexture(Texture& texture)
    : target_(texture.GetKind() == Texture::Kind::Cube ? GL_TEXTURE_CUBE_MAP : GL_TEXTURE_2D), form_(FormOf(texture)) {
    const Image& image = texture.Pixels();
    const int width = texture.Width(), height = texture.Height();
    const auto levels = texture.GetSampling().mipmaps ? std::bit_width<unsigned>(std::max(width, height)) : 1;
    glBindTexture(target_, name_);
    glTexStorage2D(target_, static_cast<GLsizei>(levels), image.channels == 1 ? GL_R8 : GL_RGBA8, width, height);
    SetSampling(target_, texture.GetSampling());
    if (image.channels == 1) {
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
            glTexParameteri(target_, channel, GL_RED);
        }
    }

    texture.TakeChangedRows();
    switch (texture.GetKind()) {
        case Texture::Kind::Flat: Upload(texture, {0, height}); break;
        case Texture::Kind::Cube:
            for (int face = 0; face < 6; ++face) {
                glTexSubImage2D(GL_TEXTURE_CUBE_MAP_POSITIVE_X + face, 0, 0, 0, width, height, GL_RGBA,
                                GL_UNSIGNED_BYTE, image.Pixel(0, face * height));
            }
            break;
        case Texture::Kind::Target:
            // New storage may hold anything, and a target can be shown before it is drawn into.
            glTexSubImage2D(target_, 0, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE,
                            Image(width, height).bytes.data());
            break;
    }
}

void GlTexture::Bind(Texture& texture) {
    glBindTexture(target_, name_);
    if (const Texture::Rows rows = texture.TakeChangedRows(); rows.top > rows.first) Upload(texture, rows);
}

void GlTexture::Upload(const Texture& texture, Texture::Rows rows) {
    const Image& image = texture.Pixels();
    const bool mipmaps = texture.GetSampling().mipmaps;
    // The levels below are made from the whole of the top one.
    if (mipmaps) rows = {0, image.height};
    Level level{image.width, rows.top - rows.first, {image.Pixel(0, rows.first), image.Pixel(0, rows.top)}};
    for (size_t pixel = 0; image.channels == 4 && pixel < level.bytes.size(); pixel += 4) {
        for (size_t index = pixel; index < pixel + 3; ++index) {
            level.bytes[index] = static_cast<uint8_t>((level.bytes[index] * level.bytes[pixel + 3] + 127) / 255);
        }
    }
    const GLenum format = image.channels == 1 ? GL_RED : GL_RGBA;
    glTexSubImage2D(target_, 0, 0, rows.first, level.width, level.height, format, GL_UNSIGNED_BYTE, level.bytes.data());
    for (GLint index = 1; mipmaps && (level.width > 1 || level.height > 1); ++index) {
        level = HalfOf(level, image.channels);
        glTexSubImage2D(target_, index, 0, 0, level.width, level.height, format, GL_UNSIGNED_BYTE, level.bytes.data());
    }
}

}  // namespace velo
