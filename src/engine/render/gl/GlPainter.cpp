/*
 * Turns draw items, overlays, skies and pictures into GL draw calls. Each draw passes through
 * `Use`, which picks a program and binds its textures, `Apply`, which sets the state and notes the
 * pairing of the two, and `Submit`, which draws and counts. The caller binds the frame, sets
 * `target` and, for things of the world, calls `BeginPass` first. `Prepare` and `QueueTwin` queue
 * pairings that may come later, and `Rehearse` draws them ahead of need. `bound_` remembers the
 * last use, so whatever changes programs or textures by another way has to empty it.
 */
#include "engine/render/gl/GlPainter.h"

#include <chrono>

#include <glm/gtc/type_ptr.hpp>

#include "engine/render/Lighting.h"
#include "engine/render/Quality.h"
#include "engine/render/Screen.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/gl/SceneUniforms.h"
#include "platform/system/Log.h"

namespace velo {
namespace {

void Switch(GLenum capability, bool on) { (on ? glEnable : glDisable)(capability); }

/// From screen pixels to clip space, with every point at `depth`.
Mat4 ScreenToClip(float depth) {
    Mat4 matrix{0};
    // On a screen 800 wide, x = 0 lands on -1 and x = 800 on 2 / 800 * 800 - 1 = 1.
    matrix[0].x = 2 / Screen::Size().x;
    matrix[1].y = 2 / Screen::Size().y;
    matrix[3] = {-1, -1, depth, 1};
    return matrix;
}

void SetScissor(const std::optional<Rect>& area, const GlFrame& frame) {
    Switch(GL_SCISSOR_TEST, area.has_value());
    if (!area) return;
    // The area is in screen pixels but the scissor is in the frame's: on a screen 800 wide and a
    // frame 400 wide, 100 to 300 becomes 50 to 150. An area wholly off the screen is clamped to no
    // width and lets nothing through.
    const Vec2 scale = Vec2{frame.width, frame.height} / Screen::Size();
    const glm::ivec2 min = glm::round(glm::clamp(area->Min(), Vec2{}, Screen::Size()) * scale);
    const glm::ivec2 max = glm::round(glm::clamp(area->Max(), Vec2{}, Screen::Size()) * scale);
    glScissor(min.x, min.y, std::max(max.x - min.x, 0), std::max(max.y - min.y, 0));
}

bool IsSampler(const GlProgram::Property& property) {
    return property.type == GL_SAMPLER_2D || property.type == GL_SAMPLER_CUBE;
}

/// How a part of a see-through thing is coloured: over what is behind it, and never over a nearer part of the thing.
/// Seen from behind, what is opaque of it does not show, or the inside of a vehicle would, lettering and all.
DrawState SeeThroughState(const DrawState& own) {
    DrawState state = own;
    if (own.blend == Blend::Opaque) {
        state.blend = Blend::Alpha;
        state.cull = Cull::Back;
    }
    // The nearest surface's depth is already there, and blended parts must not hide one another.
    state.depthWrite = false;
    return state;
}

/// The depth of a see-through thing's nearest surface, laid down first. What is blended or painted on does not count.
bool LaysDepth(const DrawState& own) { return own.blend == Blend::Opaque && !own.decal; }

// `decal` is set because it is what turns the polygon offset on in `SetState`; the amount comes
// from `DrawSeeThrough`.
constexpr DrawState kNearestSurface{.cull = Cull::Back, .colorWrite = false, .decal = true};

void SetBones(GLint location, std::span<const Mat4> bones) {
    // Three rows to a bone: whole matrices would not fit the uniforms that every device has.
    std::array<glm::mat3x4, SkinnedMeshRenderer::kMaxBones> rows;
    // Transposing turns a bone's rows into columns, of which the first three are kept. The row
    // dropped is 0, 0, 0, 1 in an affine matrix. There may be at most `kMaxBones` bones, the
    // length of the array.
    std::ranges::transform(bones, rows.begin(), [](const Mat4& bone) { return glm::mat3x4{glm::transpose(bone)}; });
    glUniformMatrix3x4fv(location, static_cast<GLsizei>(bones.size()), GL_FALSE, glm::value_ptr(rows[0]));
}

}  // namespace

GlPainter::GlPainter()
    : white_(Texture::FromFunction(1, 1, [](Vec2) { return kWhite; })),
      whiteCube_(Texture::CubeMap(1, [](Vec3) { return kWhite; })) {
    // One triangle reaching past the frame covers all of it. Its corners run from -1 to 3 and its
    // texture coordinates from 0 to 2, so at the frame's edge, x = 1, the coordinate is 1.
    const std::array<Vertex, 3> corners{
        {{{-1, -1, 1}, {}, {0, 0}}, {{-1, 3, 1}, {}, {0, 2}}, {{3, -1, 1}, {}, {2, 0}}}};
    coveringTriangle_.Stream(corners, std::array<uint32_t, 3>{0, 1, 2});
    skinnedTriangle_.emplace(Mesh{
        .vertices = {corners.begin(), corners.end()}, .submeshes = {{0, 1, 2}}, .skin = std::vector<BoneWeights>(3)});
    // This binds the buffer to the general uniform target as well, which is where `glBufferData`
    // writes, here and in `BeginPass`.
    glBindBufferBase(GL_UNIFORM_BUFFER, kSceneBlock, scene_);
    const SceneUniforms none;
    glBufferData(GL_UNIFORM_BUFFER, sizeof none, &none, GL_STREAM_DRAW);
    // Rows of pixels are read without padding: a row of 3 one-byte pixels takes 3 bytes, where
    // GL's default alignment would step 4.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Equal depths have to pass: the covering triangle's corners are at z = 1, the same as a
    // cleared depth buffer, and the sky is to show there.
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
}

void GlPainter::BeginPass(const RenderView& view, const Mat4& toClip) {
    const SceneUniforms uniforms = SceneUniforms::For(view, toClip);
    glBufferData(GL_UNIFORM_BUFFER, sizeof uniforms, &uniforms, GL_STREAM_DRAW);
    eye_ = view.viewpoint.position;
    // `Use` compares a material's address and not its values, which may have changed since the
    // last pass.
    bound_ = {};
}

void GlPainter::Clear(GLbitfield buffers, Color color) {
    // `glClear` obeys the write masks, and the draw before may have left either of them off.
    glDepthMask(GL_TRUE);
    WriteColor(true);
    // Multiplied by alpha, as the shaders' colours are: a red of 1 at alpha 0.5 is cleared to 0.5.
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(buffers);
}

void GlPainter::Draw(const DrawItem& item) { DrawGeometry(item, item.shadowed ? kShadowed : 0u, item.material->state); }

void GlPainter::DrawDepth(const DrawItem& item) {
    // Pushed away from the sun, so that a surface does not shade itself.
    glPolygonOffset(1.5f, 3);
    // `decal` turns the offset on, and `kDepthOnly` keeps `DrawGeometry` from replacing it with
    // the one for decals.
    DrawGeometry(item, kDepthOnly, {.cull = item.material->state.cull, .decal = true});
}

void GlPainter::DrawSeeThrough(std::span<const DrawItem> parts) {
    // Pushed a little away, so that the colour of the nearest surface is not lost to the rounding of another program.
    glPolygonOffset(1, 2);
    // The depth of all the parts goes down before any colour. In a single loop, a far part drawn
    // early would show through a nearer one drawn after it.
    for (const DrawItem& part : parts) {
        if (LaysDepth(part.material->state)) DrawGeometry(part, kDepthOnly, kNearestSurface);
    }
    WriteColor(true);
    for (const DrawItem& part : parts) {
        DrawGeometry(part, kFaded | (part.shadowed ? kShadowed : 0u), SeeThroughState(part.material->state));
    }
}

void GlPainter::DrawGeometry(const DrawItem& item, unsigned features, const DrawState& state) {
    const Geometry& geometry = item.geometry;
    if (!geometry.bones.empty()) features |= kSkinned;
    // By the material's own blending, which a see-through thing's opaque parts keep in their arithmetic.
    if (item.material->state.blend != Blend::Opaque) features |= kBlended;
    // Without a usable program the item is left out. `Use` comes before `Apply`, which reads the
    // program and texture forms that it leaves in `bound_`.
    const GlProgram* program = Use(*item.material, features, item.material->MainTexture());
    if (!program) return;
    Apply(state);
    // Pulled towards the viewer, so that a decal wins over the surface it lies on. Depth passes
    // keep the offset that their caller set.
    if (state.decal && !(features & kDepthOnly)) glPolygonOffset(-1, -4);
    if (features & kFaded) glUniform1f(program->opacity, item.opacity);

    Mat4 model{geometry.basis};
    // The eye is subtracted before the narrowing to float. Near 1,000,000 floats are 0.0625 apart,
    // so an object 0.01 from the eye would otherwise lose its place, while the difference itself
    // keeps it.
    model[3] = Vec4{Vec3{geometry.origin - eye_}, 1};
    glUniformMatrix4fv(program->model, 1, GL_FALSE, glm::value_ptr(model));
    // A mirrored object, such as one scaled by -1 along x, has its triangles wound the other way,
    // so the front face is swapped to keep culling the same side. Skinned geometry is judged by
    // its first bone.
    const float handedness = Sign(glm::determinant(geometry.bones.empty() ? geometry.basis : Mat3{geometry.bones[0]}));
    glFrontFace(handedness > 0 ? GL_CW : GL_CCW);
    if (program->normalMatrix >= 0) {
        // The inverse transpose but for its scale, which the shader takes out anyway. It survives a flattened object.
        const Mat3& b = geometry.basis;
        // Cross products of the columns give the inverse transpose times the determinant: a scale
        // of (2, 1, 1) gives (1, 2, 2), which is twice (0.5, 1, 1). The sign keeps a mirrored
        // object's normals from pointing inwards.
        const Mat3 normals = Mat3{Cross(b[1], b[2]), Cross(b[2], b[0]), Cross(b[0], b[1])} * Sign(glm::determinant(b));
        glUniformMatrix3fv(program->normalMatrix, 1, GL_FALSE, glm::value_ptr(normals));
    }
    if (!geometry.bones.empty()) SetBones(program->bones, geometry.bones);

    if (geometry.kept) {
        const GlMesh& mesh = meshes_.Of(*geometry.kept);
        Submit(mesh, mesh.FirstIndexOf(item.submesh), (*geometry.kept)->submeshes[item.submesh].size());
    } else {
        // Only this submesh's indices are uploaded, so the draw starts at 0. The vertices go up
        // again with each submesh drawn.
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
    // `Apply` may reach `QueueTwin`, which pairs an overlay with the other target instead of with
    // the other shadowing.
    drawsOverlay_ = true;
    for (const OverlayList::Batch& batch : overlay_.batches) {
        const Material& material = batch.material ? *batch.material : plainOverlay_;
        const GlProgram* program =
            Use(material, kOnScreen | kBlended, batch.texture ? batch.texture : material.MainTexture());
        if (!program) continue;
        // With a depth the overlay is hidden by nearer things of the world; without one it goes
        // over everything. It never writes depth, so its batches cover one another in order.
        Apply({.blend = material.state.blend, .cull = Cull::None, .depthTest = depth.has_value(), .depthWrite = false});
        SetScissor(batch.scissor, frame);
        glUniformMatrix4fv(program->model, 1, GL_FALSE, glm::value_ptr(toClip));
        Submit(stream_, batch.firstIndex, batch.indexCount);
    }
    glDisable(GL_SCISSOR_TEST);
    overlay_.batches.clear();
    drawsOverlay_ = false;
}

void GlPainter::DrawSky(const Material& material) {
    DrawOverFrame(material, nullptr, {.cull = Cull::None, .depthWrite = false});
}

void GlPainter::DrawPicture(const Material& material, const TexturePtr& picture) {
    // Whatever depth the frame holds must not keep the picture from covering it.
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
    // The features compared are those asked for, before `VarietyFor` adds its own. An unusable
    // program is remembered as null, so asking again gives null without another lookup.
    if (bound_.material == &material && bound_.mainTexture == mainTexture.get() && bound_.features == features) {
        return bound_.program;
    }
    bound_ = {&material, mainTexture.get(), features, nullptr};

    const auto [shader, all] = VarietyFor(material, features, mainTexture);
    features = all;
    bound_.shader = shader;
    bound_.programFeatures = features;
    // Built at the first request for this shader and these features. `bound_` and the pairings in
    // `met_` keep the program's address, so entries must stay where they are.
    const GlProgram& program = programs_.try_emplace({shader, features}, *shader, features).first->second;
    if (!program.Usable()) return nullptr;
    glUseProgram(program.Name());
    SetProperties(program, material, mainTexture);
    return bound_.program = &program;
}

std::pair<const Shader*, unsigned> GlPainter::VarietyFor(const Material& material, unsigned features,
                                                         const TexturePtr& mainTexture) const {
    const Shader* shader = &material.GetShader();
    // Depth needs nothing of the material, so one plain shader serves in place of its own, unless
    // that is defined with `CUTOUT`. The plain one is static because `programs_` is keyed by its
    // address.
    if (features & kDepthOnly && std::ranges::count(shader->defines, "CUTOUT") == 0) {
        static const Shader depth{"Depth", "depth.glsl"};
        shader = &depth;
    } else {
        // `Use` and `QueueFor` both choose here, so that a rehearsal builds the very program that
        // the draw will ask for. A change of quality level can change the features, and with them
        // the program.
        const Quality& quality = Quality::Current();
        if (mainTexture) features |= kTextured;
        if (material.state.blend == Blend::Additive) features |= kAdditive;
        if (quality.level < 2) features |= kSimple;
        if (!quality.device.software) features |= kFastGpu;
        if (shader->file == "glossy.glsl" && CubeMapFor(material, "_Cubemap") != whiteCube_) features |= kMirrorsCube;
        // At saturation 1 and white 0 the variety without adjustment is used.
        if (shader->file == "unlit.glsl" &&
            (material.GetFloat("_Saturation") != 1 || material.GetFloat("_White") != 0)) {
            features |= kAdjusted;
        }
    }
    return {shader, features};
}

void GlPainter::SetProperties(const GlProgram& program, const Material& material, const TexturePtr& mainTexture) {
    glUniform4f(program.uvTransform, material.tiling.x, material.tiling.y, material.offset.x, material.offset.y);
    bound_.textureForms = 0;
    for (const GlProgram::Property& property : program.properties) {
        const auto bind = [&](const TexturePtr& texture) {
            glActiveTexture(GL_TEXTURE0 + property.unit);
            GlTexture& copy = textures_.Of(texture);
            copy.Bind(*texture);
            // Each sampler shifts the earlier forms up, leaving the last in the lowest bits. If a
            // form took 4 bits, 2 and then 5 would give 0x25. `QueueFor` packs in the same order,
            // and `Rehearse` unpacks it.
            bound_.textureForms = bound_.textureForms << GlTexture::kFormBits | copy.Form();
        };
        if (property.type == GL_SAMPLER_CUBE) {
            bind(CubeMapFor(material, property.name));
        } else if (property.type == GL_SAMPLER_2D) {
            const TexturePtr& texture =
                property.name == kMainTexture ? mainTexture : material.GetTexture(property.name);
            // White takes the place of a missing picture, so the sampler does not keep what an
            // earlier material bound to its unit.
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
    // The material's own comes first, then the scene's reflection, then its sky. One that is unset
    // or is no cube map is passed over, and the result is never null.
    for (const TexturePtr* texture : {&material.GetTexture(property), &lighting.reflection, &sky}) {
        if (*texture && (*texture)->GetKind() == Texture::Kind::Cube) return *texture;
    }
    return whiteCube_;
}

void GlPainter::Apply(const DrawState& state) {
    // Culling is not part of a pairing, so two draws that differ only in it count as one.
    pairing_ = {.program = bound_.program,
                .textureForms = bound_.textureForms,
                .blend = state.blend,
                .depthTest = state.depthTest,
                .depthWrite = state.depthWrite,
                .colorWrite = state.colorWrite,
                .offset = state.decal,
                .target = target};
    // True only when the pairing was not there yet. `Submit` counts it and resets the flag, so
    // later draws under the same state are not counted again.
    meetsFirst_ = met_.insert(pairing_).second;
    if (meetsFirst_) QueueTwin();
    SetState(state);
}

void GlPainter::SetState(const DrawState& state) {
    Switch(GL_BLEND, state.blend != Blend::Opaque);
    // Shaders give colours that are already multiplied by their alpha.
    const bool additive = state.blend == Blend::Additive;
    // A colour of 0.8 at alpha 0.5 arrives as 0.4. Over 0.6 it blends to 0.4 + 0.6 * 0.5 = 0.7,
    // and additively to 0.4 + 0.6 = 1. Alpha builds up in the same way for both.
    glBlendFuncSeparate(GL_ONE, additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    Switch(GL_CULL_FACE, state.cull != Cull::None);
    glCullFace(state.cull == Cull::Front ? GL_FRONT : GL_BACK);
    Switch(GL_DEPTH_TEST, state.depthTest);
    glDepthMask(state.depthWrite);
    WriteColor(state.colorWrite);
    Switch(GL_POLYGON_OFFSET_FILL, state.decal);
}

void GlPainter::WriteColor(bool on) {
    // GL is called only on a change, so the colour mask has to be set through here alone or
    // `writesColor_` goes stale.
    if (std::exchange(writesColor_, on) == on) return;
    const GLboolean mask = on ? GL_TRUE : GL_FALSE;
    glColorMask(mask, mask, mask, mask);
}

void GlPainter::Submit(const GlMesh& mesh, uint32_t firstIndex, size_t indexCount) {
    const auto start = std::chrono::steady_clock::now();
    mesh.Draw(firstIndex, indexCount);
    const bool first = std::exchange(meetsFirst_, false);
    stats.firstMeetings += first ? 1 : 0;
    if (logsDraws_) {
        // This is the time the call held up the processor, not the time the GPU took to draw.
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        if (first || took.count() > 2) {
            // Whose draw it is: the material's name and the size of the picture it shows.
            const Texture* picture = bound_.mainTexture;
            Log::Info("Draw {:.1f} ms{}: {}{}", took.count(), first ? ", first" : "",
                      pairing_.Describe(fmt::format("{} {:#x}", bound_.shader->name, bound_.programFeatures)),
                      first ? fmt::format(", by \"{}\" showing {}", bound_.material ? bound_.material->name : "",
                                          picture ? fmt::format("{}x{}", picture->Width(), picture->Height()) : "none")
                            : "");
        }
    }
    ++stats.drawCalls;
    stats.triangles += static_cast<int>(indexCount / 3);
}

void GlPainter::Prepare(const Material& material) {
    // The sky is drawn over the frame, never as a thing of the world.
    if (&material == Lighting::Current().skybox.get()) return;
    const DrawState& own = material.state;
    // `DrawGeometry` adds `kBlended` by the same test. The features and states queued here have to
    // match those of `Draw`, `DrawDepth` and `DrawSeeThrough`, or the rehearsal is of something
    // never drawn.
    const unsigned blended = own.blend == Blend::Opaque ? 0u : unsigned{kBlended};
    // The ways in which a thing of the world is drawn: in the sun's shadow or out of it, and into the shadow map.
    for (const unsigned shadowed : {0u, unsigned{kShadowed}}) {
        QueueFor(material, nullptr, blended | shadowed, own, GlTarget::Picture);
    }
    if (!blended) QueueFor(material, nullptr, kDepthOnly, {.cull = own.cull, .decal = true}, GlTarget::ShadowMap);
    if (!material.Fades()) return;
    for (const unsigned shadowed : {0u, unsigned{kShadowed}}) {
        QueueFor(material, nullptr, kFaded | blended | shadowed, SeeThroughState(own), GlTarget::Picture);
    }
    if (LaysDepth(own)) QueueFor(material, nullptr, kDepthOnly, kNearestSurface, GlTarget::Picture);
}

void GlPainter::Prepare(const Texture& picture) {
    // A picture in colour may be shown by an overlay, on the screen or by a camera among the things of the world, as
    // the photo of a crash is; glyphs have materials of their own.
    if (picture.GetKind() == Texture::Kind::Cube || picture.Channels() != 4) return;
    for (const GlTarget kind : {GlTarget::Screen, GlTarget::Picture}) {
        // The same features and state as in `DrawOverlay`, where a camera's overlay is tested
        // against depth and the screen's is not.
        QueueFor(plainOverlay_, &picture, kOnScreen | kBlended,
                 {.blend = plainOverlay_.state.blend, .depthTest = kind == GlTarget::Picture, .depthWrite = false},
                 kind);
    }
}

void GlPainter::QueueFor(const Material& material, const Texture* mainTexture, unsigned features,
                         const DrawState& state, GlTarget kind) {
    // Only whether there is a picture matters to the choice, so `white_` stands for the one given.
    const auto [shader, all] = VarietyFor(material, features, mainTexture ? white_ : material.MainTexture());
    // The program is built now if it is new, since its list of samplers is needed to pack the
    // forms.
    const GlProgram& program = programs_.try_emplace({shader, all}, *shader, all).first->second;
    GlPairing pairing{.blend = state.blend,
                      .depthTest = state.depthTest,
                      .depthWrite = state.depthWrite,
                      .colorWrite = state.colorWrite,
                      .offset = state.decal,
                      .target = kind};
    for (const GlProgram::Property& property : program.properties) {
        if (!IsSampler(property)) continue;
        const Texture* texture = CubeMapFor(material, property.name).get();
        if (property.type == GL_SAMPLER_2D) {
            const bool main = property.name == kMainTexture;
            texture = main && mainTexture ? mainTexture
                                          : (main ? material.MainTexture() : material.GetTexture(property.name)).get();
            if (!texture) texture = white_.get();
        }
        pairing.textureForms = pairing.textureForms << GlTexture::kFormBits | GlTexture::FormOf(*texture);
    }
    Queue({shader, all, pairing});
}

void GlPainter::QueueTwin() {
    GlPairing twin = pairing_;
    // Left out as in `QueueFor`, so that `Queue` can recognise equals. `Rehearse` fills it in from
    // the shader and features.
    twin.program = nullptr;
    if (drawsOverlay_) {
        // An overlay on the screen may as well be shown by a camera, among the things of the world, and the other way
        // round: the same batches, the same textures.
        twin.target = target == GlTarget::Screen ? GlTarget::Picture : GlTarget::Screen;
        twin.depthTest = twin.target == GlTarget::Picture;
        Queue({bound_.shader, bound_.programFeatures, twin});
    } else if (target == GlTarget::Picture && !(bound_.programFeatures & (kOnScreen | kDepthOnly))) {
        // A camera without the sun's shadow, such as a photo's, draws the same things unshadowed, and things beyond
        // the shadow's reach are unshadowed too: whatever is met one way is met the other way sooner or later.
        Queue({bound_.shader, bound_.programFeatures ^ kShadowed, twin});
    }
}

void GlPainter::Queue(const Rehearsal& rehearsal) {
    const auto same = [&](const Rehearsal& other) {
        return other.shader == rehearsal.shader && other.features == rehearsal.features &&
               other.pairing == rehearsal.pairing;
    };
    if (std::ranges::none_of(rehearsals_, same)) rehearsals_.push_back(rehearsal);
}

bool GlPainter::Rehearses(GlTarget kind) const {
    return std::ranges::any_of(rehearsals_, [kind](const Rehearsal& each) { return each.pairing.target == kind; });
}

void GlPainter::Rehearse(GlTarget kind, const GlFrame& frame, std::chrono::steady_clock::time_point until) {
    frame.Bind();
    // Anywhere will do, since the frame's own picture covers it: the scissor is not among what is built.
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 1, 1);
    target = kind;
    // The time is checked before each rehearsal, and one that has begun is finished, so the last
    // may run past `until`.
    for (auto each = rehearsals_.begin(); each != rehearsals_.end() && std::chrono::steady_clock::now() < until;) {
        if (each->pairing.target != kind) {
            ++each;
            continue;
        }
        // Copied, because erasing destroys the entry. The erase also moves on to the next one, so
        // the `continue` below skips nothing.
        const Rehearsal rehearsal = *each;
        each = rehearsals_.erase(each);
        const GlProgram& program =
            programs_.try_emplace({rehearsal.shader, rehearsal.features}, *rehearsal.shader, rehearsal.features)
                .first->second;
        GlPairing pairing = rehearsal.pairing;
        pairing.program = &program;
        // A real draw may have met the pairing while it waited. Otherwise it counts as met from
        // here on, and the real draw is no longer a first meeting.
        if (!program.Usable() || !met_.insert(pairing).second) continue;
        glUseProgram(program.Name());
        // The forms are in the order of the samplers, the last in the lowest bits.
        auto samplers = static_cast<int>(std::ranges::count_if(program.properties, IsSampler));
        for (const GlProgram::Property& property : program.properties) {
            if (!IsSampler(property)) continue;
            --samplers;
            // With two samplers, the first reads its form one form's width up and the second reads
            // the lowest bits.
            const auto form = static_cast<unsigned>(pairing.textureForms >> (samplers * GlTexture::kFormBits)) &
                              ((1u << GlTexture::kFormBits) - 1);
            TexturePtr& texture = standIns_[form];
            if (!texture) {
                texture = GlTexture::StandIn(form);
                // Nothing shows it.
                std::erase(Texture::Fresh(), texture.get());
            }
            glActiveTexture(GL_TEXTURE0 + property.unit);
            textures_.Of(texture).Bind(*texture);
        }
        // Culling is off so that the triangle is drawn whichever way it faces.
        SetState({.blend = pairing.blend,
                  .cull = Cull::None,
                  .depthTest = pairing.depthTest,
                  .depthWrite = pairing.depthWrite,
                  .colorWrite = pairing.colorWrite,
                  .decal = pairing.offset});
        if (kind == GlTarget::ShadowMap) {
            glPolygonOffset(1.5f, 3);
        } else if (pairing.offset) {
            glPolygonOffset(-1, -4);
        }
        const auto start = std::chrono::steady_clock::now();
        (rehearsal.features & kSkinned ? *skinnedTriangle_ : coveringTriangle_).Draw(0, 3);
        if (logsDraws_) {
            const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
            Log::Info("Draw {:.1f} ms, rehearsed: {}", took.count(),
                      pairing.Describe(fmt::format("{} {:#x}", rehearsal.shader->name, rehearsal.features)));
        }
    }
    // Left on, the scissor would confine the next clear to one pixel. `bound_` is emptied because
    // programs and textures were bound here without it.
    glDisable(GL_SCISSOR_TEST);
    bound_ = {};
}

GLuint GlPainter::NameOf(const TexturePtr& texture) {
    bound_ = {};
    // The unit after the shadow map's, so that a texture bound while its copy is made does not
    // take the shadow map's place.
    glActiveTexture(GL_TEXTURE0 + kShadowUnit + 1);
    return textures_.Of(texture).Name();
}

void GlPainter::Sweep() {
    // Programs are not swept: they stay for as long as the painter does.
    meshes_.Sweep();
    textures_.Sweep();
}

}  // namespace velo
