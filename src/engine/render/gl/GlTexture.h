#pragma once

#include "engine/render/Texture.h"
#include "engine/render/gl/GlName.h"

namespace velo {

/// A texture in the GPU's memory. Its colours are multiplied by their alpha, so that filtering leaves no dark fringe.
class GlTexture {
public:
    explicit GlTexture(Texture& texture);

    GLuint Name() const { return name_; }
    /// Binds it to the active unit, with whatever was written to `texture` since.
    void Bind(Texture& texture);

private:
    void Upload(const Texture& texture, Texture::Rows rows);

    GlTextureName name_;
    GLenum target_;
};

}  // namespace velo
