/*
 * Ties a GL object's life to a C++ object's, with the functions that make and free it as template
 * arguments.
 */
#pragma once

#include <utility>

#include <GLES3/gl3.h>

namespace velo {

/// Owns one GL object.
template <auto Generate, auto Delete>
class GlName {
public:
    GlName() { Generate(1, &name_); }
    ~GlName() { Delete(1, &name_); }
    // A copy would delete the same name twice, so owners can be neither copied nor moved.
    GlName(const GlName&) = delete;
    GlName& operator=(const GlName&) = delete;

    operator GLuint() const { return name_; }

private:
    GLuint name_ = 0;
};

using GlBufferName = GlName<glGenBuffers, glDeleteBuffers>;
using GlFramebufferName = GlName<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbufferName = GlName<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlTextureName = GlName<glGenTextures, glDeleteTextures>;
using GlVertexArrayName = GlName<glGenVertexArrays, glDeleteVertexArrays>;

}  // namespace velo
