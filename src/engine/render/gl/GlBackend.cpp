#include "engine/render/gl/GlBackend.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/render/Material.h"
#include "engine/render/Quality.h"
#include "engine/render/Screen.h"
#include "engine/scene/Object.h"

namespace velo {
namespace {

bool DrawsInSoftware() {
    const std::string_view renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "SwiftShader"},
                               [renderer](const char* name) { return renderer.find(name) != std::string_view::npos; });
}

GlFrame BoundScreen() {
    GLint framebuffer = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
    return {static_cast<GLuint>(framebuffer), Screen::Width(), Screen::Height()};
}

void FitTarget(TexturePtr& target, const GlFrame& frame) {
    if (!target || target->Width() != frame.width || target->Height() != frame.height) {
        target = Texture::RenderTarget(frame.width, frame.height);
    }
}

/// Keeps the order of equals without the buffer that `std::stable_sort` allocates.
template <class T>
void InsertInOrder(std::vector<T>& list, std::type_identity_t<T> item, auto order) {
    list.insert(std::ranges::upper_bound(list, order(item), {}, order), item);
}

float ClipDepth(const Camera& camera, float distance) {
    const Vec4 clip = camera.Projection() * Vec4{0, 0, Clamp(distance, camera.nearClip, camera.farClip), 1};
    return Clamp(clip.z / clip.w, -1, 1);
}

}  // namespace

GlBackend::GlBackend() {
    Quality::Current().device.software = DrawsInSoftware();
    Material::collected = Texture::collected = true;
    // What the game made before it had a renderer, such as its lasting objects, is drawn ahead as well.
    Material::FreshenAll();
    Texture::FreshenAll();
}

GlBackend::~GlBackend() {
    Material::collected = Texture::collected = false;
    Material::Fresh().clear();
    Texture::Fresh().clear();
}

int GlBackend::Samples() const {
    const Quality& quality = Quality::Current();
    return quality.device.software || quality.level == 0 ? 0 : 2 * std::min(quality.level, 2);
}

void GlBackend::DrawFrame() {
    const GlFrame screen = BoundScreen();
    // Only while a scene opens, and not in the game's first frame, which is waited for.
    const bool first = !std::exchange(drewAFrame_, true);
    if (Time::SinceSceneLoad() >= kOpening) {
        // Made in the middle of a run, it is drawn in the frame that made it, or else when it is first needed.
        Material::Fresh().clear();
        Texture::Fresh().clear();
    } else if (!first) {
        Rehearse(screen);
    }
    painter_.stats = {};
    painter_.Sweep();
    surfaces_.Sweep();

    cameras_.clear();
    for (const Camera* camera : Camera::All()) {
        InsertInOrder(cameras_, camera, [](const Camera* each) { return each->order; });
    }
    for (const Camera* camera : cameras_) DrawToTarget(*camera);
    std::erase_if(cameras_, [](const Camera* camera) { return camera->target != nullptr; });
    // A camera that clears the screen hides all those before it.
    const auto covering = std::find_if(cameras_.rbegin(), cameras_.rend(),
                                       [](const Camera* camera) { return camera->clearMode != ClearMode::DepthOnly; });
    if (covering != cameras_.rend()) cameras_.erase(cameras_.begin(), std::prev(covering.base()));

    // The screen's cameras draw into a picture of the same kind as the photo cameras', then onto the screen. A
    // software renderer builds its shader variants for each kind of target: with one kind, the first crash photo does
    // not stall the game while the scene's variants are built again for it.
    FitTarget(sceneTarget_, screen);
    DrawScreenCameras(DrawingFrame(sceneTarget_));
    Resolve(sceneTarget_);
    screen.Bind();
    painter_.target = GlTarget::Screen;
    painter_.DrawPicture(copy_, sceneTarget_);
    DrawOverlays(screen);
}

void GlBackend::Rehearse(const GlFrame& screen) {
    // Enough for one or two new pairings in a frame, so that the opening still moves.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(4);
    // What the scene has made, whether it is shown yet or not: the things that a crash brings on are made beforehand.
    std::vector<const Material*>& fresh = Material::Fresh();
    while (!fresh.empty() && std::chrono::steady_clock::now() < until) {
        painter_.Prepare(*fresh.back());
        fresh.pop_back();
    }
    std::vector<const Texture*>& pictures = Texture::Fresh();
    while (!pictures.empty() && std::chrono::steady_clock::now() < until) {
        painter_.Prepare(*pictures.back());
        pictures.pop_back();
    }
    // Small, but with the formats of the real ones.
    constexpr int kSide = 8;
    if (painter_.Rehearses(GlTarget::Picture)) {
        if (!rehearsalTarget_) {
            rehearsalTarget_ = Texture::RenderTarget(kSide, kSide);
            std::erase(Texture::Fresh(), rehearsalTarget_.get());
        }
        painter_.Rehearse(GlTarget::Picture, DrawingFrame(rehearsalTarget_), until);
    }
    if (painter_.Rehearses(GlTarget::ShadowMap)) {
        if (!rehearsalShadowMap_) rehearsalShadowMap_.emplace(kSide);
        painter_.Rehearse(GlTarget::ShadowMap, rehearsalShadowMap_->Frame(), until);
    }
    if (painter_.Rehearses(GlTarget::Screen)) painter_.Rehearse(GlTarget::Screen, screen, until);
    screen.Bind();
}

void GlBackend::DrawScreenCameras(const GlFrame& frame) {
    frame.Bind();
    if (cameras_.empty() || cameras_.front()->clearMode == ClearMode::DepthOnly) {
        painter_.Clear(GL_COLOR_BUFFER_BIT, kBlack);
    }
    for (const Camera* camera : cameras_) DrawCamera(*camera, frame);
}

void GlBackend::DrawToTarget(const Camera& camera) {
    if (!camera.target) return;
    const GlFrame screen = BoundScreen();
    DrawCamera(camera, DrawingFrame(camera.target));
    Resolve(camera.target);
    screen.Bind();
}

void GlBackend::DrawCamera(const Camera& camera, const GlFrame& frame) {
    RenderView view(camera);
    list_.Collect(view);
    if (list_.casters.empty() || std::ranges::none_of(list_.opaque, &DrawItem::shadowed)) {
        for (auto* items : {&list_.opaque, &list_.transparent, &list_.seeThrough}) {
            for (DrawItem& item : *items) item.shadowed = false;
        }
    } else {
        DrawShadows(view);
    }

    frame.Bind();
    painter_.target = GlTarget::Picture;
    painter_.BeginPass(view, view.toClip);
    const Material* sky = camera.clearMode == ClearMode::Sky ? Lighting::Current().skybox.get() : nullptr;
    const bool paintsOver = camera.clearMode == ClearMode::DepthOnly;
    if (!paintsOver || !list_.opaque.empty() || !list_.transparent.empty()) {
        painter_.Clear(GL_DEPTH_BUFFER_BIT | (sky || paintsOver ? 0 : GL_COLOR_BUFFER_BIT), camera.backgroundColor);
    }
    for (const DrawItem& item : list_.opaque) painter_.Draw(item);
    if (sky) painter_.DrawSky(*sky);
    for (const DrawItem& item : list_.transparent) {
        if (item.overlay) {
            painter_.DrawOverlay(*item.overlay, frame, ClipDepth(camera, item.distance));
        } else if (!item.seeThrough.empty()) {
            painter_.DrawSeeThrough(item.seeThrough);
        } else {
            painter_.Draw(item);
        }
    }
    DrawEffects(camera, frame);
}

void GlBackend::DrawShadows(const RenderView& view) {
    glActiveTexture(GL_TEXTURE0 + kShadowUnit);
    if (!shadowMap_ || shadowMap_->Frame().width != view.shadow->size) shadowMap_.emplace(view.shadow->size);
    glBindTexture(GL_TEXTURE_2D, shadowMap_->Texture());
    shadowMap_->Frame().Bind();
    painter_.target = GlTarget::ShadowMap;
    painter_.BeginPass(view, view.shadow->toClip);
    painter_.Clear(GL_DEPTH_BUFFER_BIT);
    for (const DrawItem& item : list_.casters) painter_.DrawDepth(item);
}

void GlBackend::DrawEffects(const Camera& camera, const GlFrame& frame) {
    camera.Owner().ForEachComponent([&](Component& component) {
        auto* effect = component.Enabled() ? dynamic_cast<ImageEffect*>(&component) : nullptr;
        const Material* material = effect ? effect->EffectMaterial() : nullptr;
        if (!material) return;
        FitTarget(effectSource_, frame);
        frame.CopyTo(ResolvedFrame(effectSource_));
        frame.Bind();
        painter_.DrawPicture(*material, effectSource_);
    });
}

void GlBackend::DrawOverlays(const GlFrame& screen) {
    overlays_.clear();
    for (Overlay* overlay : Overlay::All()) {
        if (overlay->OverlayPlacement().camera) continue;
        InsertInOrder(overlays_, overlay, [](const Overlay* each) { return each->OverlayPlacement().order; });
    }
    for (Overlay* overlay : overlays_) painter_.DrawOverlay(*overlay, screen, std::nullopt);
}

GlFrame GlBackend::DrawingFrame(const TexturePtr& target) {
    return surfaces_.Of(target).ForDrawing(painter_.NameOf(target), Samples());
}

GlFrame GlBackend::ResolvedFrame(const TexturePtr& target) {
    return surfaces_.Of(target).Resolved(painter_.NameOf(target));
}

void GlBackend::Resolve(const TexturePtr& target) {
    if (Samples() > 0) DrawingFrame(target).CopyTo(ResolvedFrame(target));
}

Image GlBackend::ReadScreen() { return BoundScreen().Read(); }

Image GlBackend::Read(const TexturePtr& target) {
    const GlFrame screen = BoundScreen();
    Image image = ResolvedFrame(target).Read();
    screen.Bind();
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const uint8_t alpha = image.Pixel(x, y)[3];
            if (alpha > 0 && alpha < 255) image.Set(x, y, image.At(x, y).Shaded(255.f / alpha));
        }
    }
    return image;
}

}  // namespace velo
