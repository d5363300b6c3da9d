#pragma once

#include <compare>
#include <cstdint>
#include <string>

#include "engine/render/Shader.h"

namespace velo {

class GlProgram;

/// The kinds of framebuffer that frames draw into; each has formats of its own.
enum class GlTarget : uint8_t {
    Picture,    ///< A render target: the scene's picture, a photo's, an image effect's source.
    Screen,     ///< The window's own.
    ShadowMap,  ///< Depth alone.
};

/// What the code that a software renderer builds for a draw depends on: the program, the formats and sampling of the
/// textures it reads, the states that change a pixel's arithmetic and the formats of the target. A draw that meets a
/// new pairing stalls while that code is built (tens of milliseconds each); one that meets a known pairing does not.
/// Culling and the scissor are left out: they pick among fixed code.
struct GlPairing {
    const GlProgram* program = nullptr;
    uint64_t textureForms = 0;  ///< `GlTexture::Form` of each unit the program samples, in turn.
    Blend blend = Blend::Opaque;
    bool depthTest = true, depthWrite = true, colorWrite = true;
    bool offset = false;  ///< Polygon offset, whose amounts are fixed for each kind of target.
    GlTarget target = GlTarget::Picture;

    auto operator<=>(const GlPairing&) const = default;

    /// For the log of first meetings.
    std::string Describe(const std::string& programName) const;
};

}  // namespace velo
