/*
 * Binds, copies and reads back framebuffers, and sets up those of render targets and the shadow
 * map. A surface attaches storage when first asked for a frame and keeps it for later calls, until
 * the sample count changes.
 */
#include "engine/render/gl/GlSurface.h"

namespace velo {

void GlFrame::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, width, height);
}

void GlFrame::CopyTo(const GlFrame& other) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, other.framebuffer);
    // Blitting from several samples to one resolves them, which OpenGL ES allows only between
    // equal rectangles. Depth is not copied.
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    other.Bind();
}

Image GlFrame::Read() const {
    Image image(width, height);
    Bind();
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.bytes.data());
    return image;
}

GlFrame GlSurface::Resolved(GLuint texture) {
    // Only the first call attaches, so each later one must pass the same texture.
    if (!std::exchange(attached_, true)) {
        glBindFramebuffer(GL_FRAMEBUFFER, resolved_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    }
    return {resolved_, width_, height_};
}

GlFrame GlSurface::ForDrawing(GLuint texture, int samples) {
    // `samples_` starts empty, which differs from any count, so the first call attaches even for
    // 0.
    if (std::exchange(samples_, samples) != samples) {
        const auto attach = [&](GLenum attachment, GLuint buffer, GLenum format) {
            glBindRenderbuffer(GL_RENDERBUFFER, buffer);
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width_, height_);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
        };
        glBindFramebuffer(GL_FRAMEBUFFER, drawing_);
        attach(GL_DEPTH_ATTACHMENT, depth_, GL_DEPTH_COMPONENT24);
        if (samples > 0) {
            attach(GL_COLOR_ATTACHMENT0, color_, GL_RGBA8);
        } else {
            // Without multisampling, drawing goes straight into the target's texture, so no copy
            // is needed.
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
        }
    }
    return {drawing_, width_, height_};
}

GlShadowMap::GlShadowMap(int size) : size_(size) {
    glBindTexture(GL_TEXTURE_2D, depth_);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, size, size);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // OpenGL ES 3 treats a linearly filtered depth texture as incomplete unless it compares. A
    // shader's lookup then gives the comparison's outcome, from 0 to 1, not a depth.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
}

}  // namespace velo
