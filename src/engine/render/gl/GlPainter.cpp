#include "engine/render/gl/GlPainter.h"

#include <glm/gtc/type_ptr.hpp>

#include "engine/render/Lighting.h"
#include "engine/render/Quality.h"
#include "engine/render/Screen.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/gl/SceneUniforms.h"

namespace velo {
namespace {

void Switch(GLenum capability, bool on) { (on ? glEnable : glDisable)(capability); }

/// From screen pixels to clip space, with every point at `depth`.
Mat4 ScreenToClip(float depth) {
    Mat4 matrix{0};
    matrix[0].x = 2 / Screen::Size().x;
    matrix[1].y = 2 / Screen::Size().y;
    matrix[3] = {-1, -1, depth, 1};
    return matrix;
}

void SetScissor(const std::optional<Rect>& area, const GlFrame& frame) {
    Switch(GL_SCISSOR_TEST, area.has_value());
    if (!area) return;
    const Vec2 scale = Vec2{frame.width, frame.height} / Screen::Size();
    const glm::ivec2 min = glm::round(glm::clamp(area->Min(), Vec2{}, Screen::Size()) * scale);
    const glm::ivec2 max = glm::round(glm::clamp(area->Max(), Vec2{}, Screen::Size()) * scale);
    glScissor(min.x, min.y, std::max(max.x - min.x, 0), std::max(max.y - min.y, 0));
}

void SetBones(GLint location, std::span<const Mat4> bones) {
    // Three rows to a bone: whole matrices would not fit the uniforms that every device has.
    std::array<glm::mat3x4, SkinnedMeshRenderer::kMaxBones> rows;
    std::ranges::transform(bones, rows.begin(), [](const Mat4& bone) { return glm::mat3x4{glm::transpose(bone)}; });
    glUniformMatrix3x4fv(location, static_cast<GLsizei>(bones.size()), GL_FALSE, glm::value_ptr(rows[0]));
}

}  // namespace

GlPainter::GlPainter()
    : white_(Texture::FromFunction(1, 1, [](Vec2) { return kWhite; })),
      whiteCube_(Texture::CubeMap(1, [](Vec3) { return kWhite; })) {
    const std::array<Vertex, 3> corners{
        {{{-1, -1, 1}, {}, {0, 0}}, {{-1, 3, 1}, {}, {0, 2}}, {{3, -1, 1}, {}, {2, 0}}}};
    coveringTriangle_.Stream(corners, std::array<uint32_t, 3>{0, 1, 2});
    glBindBufferBase(GL_UNIFORM_BUFFER, kSceneBlock, scene_);
    const SceneUniforms none;
    glBufferData(GL_UNIFORM_BUFFER, sizeof none, &none, GL_STREAM_DRAW);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
}

void GlPainter::BeginPass(const RenderView& view, const Mat4& toClip) {
    const SceneUniforms uniforms = SceneUniforms::For(view, toClip);
    glBufferData(GL_UNIFORM_BUFFER, sizeof uniforms, &uniforms, GL_STREAM_DRAW);
    eye_ = view.viewpoint.position;
    bound_ = {};
}

void GlPainter::Clear(GLbitfield buffers, Color color) {
    glDepthMask(GL_TRUE);
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(buffers);
}

void GlPainter::Draw(const DrawItem& item) { DrawGeometry(item, item.shadowed ? kShadowed : 0u, item.material->state); }

void GlPainter::DrawDepth(const DrawItem& item) {
    // Pushed away from the sun, so that a surface does not shade itself.
    glPolygonOffset(1.5f, 3);
    DrawGeometry(item, kDepthOnly, {.cull = item.material->state.cull, .decal = true});
}

void GlPainter::DrawGeometry(const DrawItem& item, unsigned features, const DrawState& state) {
    const Geometry& geometry = item.geometry;
    if (!geometry.bones.empty()) features |= kSkinned;
    if (state.blend != Blend::Opaque) features |= kBlended;
    const GlProgram* program = Use(*item.material, features, item.material->MainTexture());
    if (!program) return;
    Apply(state);
    if (state.decal && !(features & kDepthOnly)) glPolygonOffset(-1, -4);

    Mat4 model{geometry.basis};
    model[3] = Vec4{Vec3{geometry.origin - eye_}, 1};
    glUniformMatrix4fv(program->model, 1, GL_FALSE, glm::value_ptr(model));
    const float handedness = Sign(glm::determinant(geometry.bones.empty() ? geometry.basis : Mat3{geometry.bones[0]}));
    glFrontFace(handedness > 0 ? GL_CW : GL_CCW);
    if (program->normalMatrix >= 0) {
        // The inverse transpose but for its scale, which the shader takes out anyway. It survives a flattened object.
        const Mat3& b = geometry.basis;
        const Mat3 normals = Mat3{Cross(b[1], b[2]), Cross(b[2], b[0]), Cross(b[0], b[1])} * Sign(glm::determinant(b));
        glUniformMatrix3fv(program->normalMatrix, 1, GL_FALSE, glm::value_ptr(normals));
    }
    if (!geometry.bones.empty()) SetBones(program->bones, geometry.bones);

    if (geometry.kept) {
        const GlMesh& mesh = meshes_.Of(*geometry.kept);
        Submit(mesh, mesh.FirstIndexOf(item.submesh), (*geometry.kept)->submeshes[item.submesh].size());
    } else {
        const std::vector<uint32_t>& indices = geometry.streamed->submeshes[item.submesh];
        stream_.Stream(geometry.streamed->vertices, indices);
        Submit(stream_, 0, indices.size());
    }
}

void GlPainter::DrawOverlay(Overlay& overlay, const GlFrame& frame, std::optional<float> depth) {
    overlay_.vertices.clear();
    overlay_.indices.clear();
    overlay.FillOverlay(overlay_);
    stream_.Stream(overlay_.vertices, overlay_.indices);
    const Mat4 toClip = ScreenToClip(depth.value_or(0));
    bound_ = {};
    for (const OverlayList::Batch& batch : overlay_.batches) {
        const Material& material = batch.material ? *batch.material : plainOverlay_;
        const GlProgram* program =
            Use(material, kOnScreen | kBlended, batch.texture ? batch.texture : material.MainTexture());
        if (!program) continue;
        Apply({.blend = material.state.blend, .cull = Cull::None, .depthTest = depth.has_value(), .depthWrite = false});
        SetScissor(batch.scissor, frame);
        glUniformMatrix4fv(program->model, 1, GL_FALSE, glm::value_ptr(toClip));
        Submit(stream_, batch.firstIndex, batch.indexCount);
    }
    glDisable(GL_SCISSOR_TEST);
    overlay_.batches.clear();
}

void GlPainter::DrawSky(const Material& material) {
    DrawOverFrame(material, nullptr, {.cull = Cull::None, .depthWrite = false});
}

void GlPainter::DrawPicture(const Material& material, const TexturePtr& picture) {
    DrawOverFrame(material, picture, {.cull = Cull::None, .depthTest = false, .depthWrite = false});
}

void GlPainter::DrawOverFrame(const Material& material, const TexturePtr& picture, const DrawState& state) {
    bound_ = {};
    const GlProgram* program = Use(material, kOnScreen | kBlended, picture);
    if (!program) return;
    Apply(state);
    glUniformMatrix4fv(program->model, 1, GL_FALSE, glm::value_ptr(Mat4{1}));
    Submit(coveringTriangle_, 0, 3);
}

const GlProgram* GlPainter::Use(const Material& material, unsigned features, const TexturePtr& mainTexture) {
    if (bound_.material == &material && bound_.mainTexture == mainTexture.get() && bound_.features == features) {
        return bound_.program;
    }
    bound_ = {&material, mainTexture.get(), features, nullptr};

    const Shader* shader = &material.GetShader();
    if (features & kDepthOnly && std::ranges::count(shader->defines, "CUTOUT") == 0) {
        static const Shader depth{"Depth", "depth.glsl"};
        shader = &depth;
    } else {
        const Quality& quality = Quality::Current();
        if (mainTexture) features |= kTextured;
        if (material.state.blend == Blend::Additive) features |= kAdditive;
        if (quality.level < 2) features |= kSimple;
        if (!quality.device.software) features |= kFastGpu;
        if (shader->file == "glossy.glsl" && CubeMapFor(material, "_Cubemap") != whiteCube_) features |= kMirrorsCube;
        if (shader->file == "unlit.glsl" &&
            (material.GetFloat("_Saturation") != 1 || material.GetFloat("_White") != 0)) {
            features |= kAdjusted;
        }
    }
    const GlProgram& program = programs_.try_emplace({shader, features}, *shader, features).first->second;
    if (!program.Usable()) return nullptr;
    glUseProgram(program.Name());
    SetProperties(program, material, mainTexture);
    return bound_.program = &program;
}

void GlPainter::SetProperties(const GlProgram& program, const Material& material, const TexturePtr& mainTexture) {
    glUniform4f(program.uvTransform, material.tiling.x, material.tiling.y, material.offset.x, material.offset.y);
    for (const GlProgram::Property& property : program.properties) {
        const auto bind = [&](const TexturePtr& texture) {
            glActiveTexture(GL_TEXTURE0 + property.unit);
            textures_.Of(texture).Bind(*texture);
        };
        if (property.type == GL_SAMPLER_CUBE) {
            bind(CubeMapFor(material, property.name));
        } else if (property.type == GL_SAMPLER_2D) {
            const TexturePtr& texture =
                property.name == kMainTexture ? mainTexture : material.GetTexture(property.name);
            bind(texture ? texture : white_);
        } else if (property.type == GL_FLOAT) {
            glUniform1f(property.location, material.GetFloat(property.name));
        } else {
            glUniform4fv(property.location, 1, glm::value_ptr(material.GetVector(property.name)));
        }
    }
}

const TexturePtr& GlPainter::CubeMapFor(const Material& material, std::string_view property) const {
    const Lighting& lighting = Lighting::Current();
    const TexturePtr& sky = lighting.skybox ? lighting.skybox->GetTexture("_Tex") : whiteCube_;
    for (const TexturePtr* texture : {&material.GetTexture(property), &lighting.reflection, &sky}) {
        if (*texture && (*texture)->GetKind() == Texture::Kind::Cube) return *texture;
    }
    return whiteCube_;
}

void GlPainter::Apply(const DrawState& state) {
    Switch(GL_BLEND, state.blend != Blend::Opaque);
    // Shaders give colours that are already multiplied by their alpha.
    const bool additive = state.blend == Blend::Additive;
    glBlendFuncSeparate(GL_ONE, additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    Switch(GL_CULL_FACE, state.cull != Cull::None);
    glCullFace(state.cull == Cull::Front ? GL_FRONT : GL_BACK);
    Switch(GL_DEPTH_TEST, state.depthTest);
    glDepthMask(state.depthWrite);
    Switch(GL_POLYGON_OFFSET_FILL, state.decal);
}

void GlPainter::Submit(const GlMesh& mesh, uint32_t firstIndex, size_t indexCount) {
    mesh.Draw(firstIndex, indexCount);
    ++stats.drawCalls;
    stats.triangles += static_cast<int>(indexCount / 3);
}

GLuint GlPainter::NameOf(const TexturePtr& texture) {
    bound_ = {};
    glActiveTexture(GL_TEXTURE0 + kShadowUnit + 1);
    return textures_.Of(texture).Name();
}

void GlPainter::Sweep() {
    meshes_.Sweep();
    textures_.Sweep();
}

}  // namespace velo
