#pragma once

#include <string>

#include "engine/render/Texture.h"
#include "engine/render/gl/GlName.h"

namespace velo {

/// A texture in the GPU's memory. Its colours are multiplied by their alpha, so that filtering leaves no dark fringe.
class GlTexture {
public:
    explicit GlTexture(Texture& texture);

    GLuint Name() const { return name_; }
    /// What a software renderer's code for a shader that samples it depends on, in `kFormBits` bits: its kind,
    /// format, sampling and whether its sides are powers of two. Never zero.
    unsigned Form() const { return form_; }
    static unsigned FormOf(const Texture& texture);
    static constexpr int kFormBits = 8;
    static std::string DescribeForm(uint64_t form);
    /// A small texture of that form.
    static TexturePtr StandIn(unsigned form);
    /// Binds it to the active unit, with whatever was written to `texture` since.
    void Bind(Texture& texture);

private:
    void Upload(const Texture& texture, Texture::Rows rows);

    GlTextureName name_;
    GLenum target_;
    unsigned form_;
};

}  // namespace velo
