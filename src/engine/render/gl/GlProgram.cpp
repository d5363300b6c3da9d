/*
 * Builds one GLSL source for both stages of a shader, with a macro for each feature asked for,
 * then compiles and links it and looks up what a draw has to set. The constructor goes on to the
 * uniforms only when linking succeeded; otherwise the locations stay -1 and the property list
 * stays empty.
 */
#include "engine/render/gl/GlProgram.h"

#include "engine/render/SkinnedMeshRenderer.h"
#include "platform/system/Folders.h"
#include "platform/system/Log.h"

namespace velo {
namespace {

// A name's place is the bit of its `ShaderFeature`, so both lists must keep one order: features 9,
// bits 0 and 3, define TEXTURED and BLENDED.
constexpr std::array kFeatureMacros{"TEXTURED", "SKINNED",  "SHADOWED",   "BLENDED",  "MIRRORS_CUBE", "ON_SCREEN",
                                    "SIMPLE",   "FAST_GPU", "DEPTH_ONLY", "ADJUSTED", "ADDITIVE",     "FADED"};

std::string Source(const Shader& shader, unsigned features) {
    std::string source = fmt::format("#define MAX_BONES {}\n", SkinnedMeshRenderer::kMaxBones);
    for (const std::string& macro : shader.defines) source += fmt::format("#define {}\n", macro);
    for (size_t bit = 0; bit < kFeatureMacros.size(); ++bit) {
        if (features >> bit & 1) source += fmt::format("#define {}\n", kFeatureMacros[bit]);
    }
    for (const std::string& file : {std::string("common.glsl"), shader.file}) {
        // A file that cannot be read becomes an #error, so the compiler's log names it. Numbering
        // restarts so that errors give the line within a file.
        source +=
            "#line 1\n" + ReadFile(Folders::Assets() / "shaders" / file).value_or("#error missing " + file + "\n");
    }
    return source;
}

std::string InfoLog(GLuint name, auto read) {
    std::array<char, 2048> text{};
    read(name, text.size(), nullptr, text.data());
    return text.data();
}

/// Gives what the compiler had to say.
std::string AttachStage(GLuint program, GLenum type, const std::string& source) {
    const GLuint stage = glCreateShader(type);
    // #version has to precede all other code, so it is a part of its own ahead of the shared
    // source.
    const std::array parts{"#version 300 es\n", type == GL_VERTEX_SHADER ? "#define VERTEX\n" : "", source.c_str()};
    glShaderSource(stage, parts.size(), parts.data(), nullptr);
    glCompileShader(stage);
    glAttachShader(program, stage);
    std::string log = InfoLog(stage, glGetShaderInfoLog);
    // While attached, the stage is only marked for deletion; it goes when the program does.
    glDeleteShader(stage);
    return log;
}

}  // namespace

GlProgram::GlProgram(const Shader& shader, unsigned features) {
    const std::string source = Source(shader, features);
    const std::string log =
        AttachStage(name_, GL_VERTEX_SHADER, source) + AttachStage(name_, GL_FRAGMENT_SHADER, source);
    // A stage that failed to compile makes linking fail too, so one status covers both.
    glLinkProgram(name_);
    GLint linked = GL_FALSE;
    glGetProgramiv(name_, GL_LINK_STATUS, &linked);
    usable_ = linked == GL_TRUE;
    if (usable_) {
        FindUniforms();
    } else {
        Log::Error("The shader \"{}\" does not compile: {}{}", shader.name, log, InfoLog(name_, glGetProgramInfoLog));
    }
}

void GlProgram::FindUniforms() {
    // glUniform1i writes to the program in use, so this comes first; the program stays in use
    // afterwards.
    glUseProgram(name_);
    model = glGetUniformLocation(name_, "uModel");
    normalMatrix = glGetUniformLocation(name_, "uNormalMatrix");
    bones = glGetUniformLocation(name_, "uBones");
    uvTransform = glGetUniformLocation(name_, "uUvTransform");
    opacity = glGetUniformLocation(name_, "uOpacity");
    glUniform1i(glGetUniformLocation(name_, "uShadowMap"), kShadowUnit);
    if (const GLuint block = glGetUniformBlockIndex(name_, "Scene"); block != GL_INVALID_INDEX) {
        glUniformBlockBinding(name_, block, kSceneBlock);
    }

    GLint count = 0;
    glGetProgramiv(name_, GL_ACTIVE_UNIFORMS, &count);
    int lastUnit = kShadowUnit;
    for (GLint index = 0; index < count; ++index) {
        std::array<char, 64> name{};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(name_, index, name.size(), nullptr, &size, &type, name.data());
        if (name[0] != '_') continue;
        Property& property =
            properties.emplace_back(Property{name.data(), glGetUniformLocation(name_, name.data()), type, 0});
        if (type == GL_SAMPLER_2D || type == GL_SAMPLER_CUBE) {
            // Samplers count up from the shadow map's unit 0: the first gets 1, the next 2. Other
            // properties keep 0.
            property.unit = ++lastUnit;
            glUniform1i(property.location, property.unit);
        }
    }
}

}  // namespace velo
