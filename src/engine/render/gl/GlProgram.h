#pragma once

#include <string>
#include <vector>

#include "engine/render/Shader.h"
#include "engine/render/gl/GlName.h"

namespace velo {

/// What a variety of a shader has to do. Each is a macro in its source; what is not needed costs nothing.
enum ShaderFeature : unsigned {
    kTextured = 1 << 0,
    kSkinned = 1 << 1,
    kShadowed = 1 << 2,
    kBlended = 1 << 3,
    kMirrorsCube = 1 << 4,
    kOnScreen = 1 << 5,
    kSimple = 1 << 6,
    kFastGpu = 1 << 7,
    kDepthOnly = 1 << 8,
    kAdjusted = 1 << 9,
    kAdditive = 1 << 10,
    kFaded = 1 << 11,  ///< Drawn see-through, at the opacity of "uOpacity".
};

inline constexpr GLuint kSceneBlock = 0;
inline constexpr int kShadowUnit = 0;

/// One variety of a shader, compiled. A failure is logged, and leaves it not `Usable`.
class GlProgram {
public:
    /// A uniform whose name begins with an underscore, and so is read from the material.
    struct Property {
        std::string name;
        GLint location;
        GLenum type;
        int unit;  ///< For a texture.
    };

    GlProgram(const Shader& shader, unsigned features);
    ~GlProgram() { glDeleteProgram(name_); }
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    bool Usable() const { return usable_; }
    GLuint Name() const { return name_; }

    std::vector<Property> properties;
    GLint model = -1, normalMatrix = -1, bones = -1, uvTransform = -1, opacity = -1;

private:
    void FindUniforms();

    GLuint name_ = glCreateProgram();
    bool usable_ = false;
};

}  // namespace velo
