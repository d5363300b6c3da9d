#pragma once

#include <optional>

#include "engine/render/Texture.h"
#include "engine/render/gl/GlName.h"

namespace velo {

/// A framebuffer and its size.
struct GlFrame {
    GLuint framebuffer = 0;
    int width = 0, height = 0;

    void Bind() const;
    /// The two are the same size. Leaves `other` bound.
    void CopyTo(const GlFrame& other) const;
    Image Read() const;
};

/// What it takes to draw into a render target.
class GlSurface {
public:
    explicit GlSurface(const Texture& target) : width_(target.Width()), height_(target.Height()) {}

    /// The target's own pixels, which are in the GL texture `texture`.
    GlFrame Resolved(GLuint texture);
    /// Where to draw, with a depth buffer. With several samples to a pixel, copy it to `Resolved` afterwards.
    GlFrame ForDrawing(GLuint texture, int samples);

private:
    GlFramebufferName resolved_, drawing_;
    GlRenderbufferName color_, depth_;
    int width_, height_;
    std::optional<int> samples_;
    bool attached_ = false;
};

/// The depth of the scene as the sun sees it.
class GlShadowMap {
public:
    explicit GlShadowMap(int size);

    GLuint Texture() const { return depth_; }
    GlFrame Frame() const { return {framebuffer_, size_, size_}; }

private:
    GlTextureName depth_;
    GlFramebufferName framebuffer_;
    int size_;
};

}  // namespace velo
