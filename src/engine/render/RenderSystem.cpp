/*
 * Fronts a `GlBackend` that exists only once `StartGraphics` has made it. Before that, drawing
 * does nothing and reading gives a blank image of the expected size, so callers need not ask
 * first.
 */
#include "engine/render/RenderSystem.h"

#include "engine/render/Lighting.h"
#include "engine/render/Material.h"
#include "engine/render/Screen.h"
#include "engine/render/gl/GlBackend.h"

namespace velo {
namespace {

Image MadeOpaque(Image image) {
    // Alpha is every fourth byte from index 3 (3, 7, 11), which holds only for an image of four
    // channels.
    for (size_t alpha = 3; alpha < image.bytes.size(); alpha += 4) image.bytes[alpha] = 255;
    return image;
}

}  // namespace

RenderSystem::RenderSystem() { current_ = this; }

RenderSystem::~RenderSystem() { current_ = nullptr; }

void RenderSystem::StartGraphics() {
    if (!backend_) backend_ = std::make_unique<GlBackend>();
}

void RenderSystem::Draw() {
    if (backend_) backend_->DrawFrame();
}

void RenderSystem::Draw(const Camera& camera) {
    // A listener may call `StartGraphics` here, so `backend_` is tested again afterwards.
    if (!backend_) graphicsNeededEvent.Raise();
    if (backend_) backend_->DrawToTarget(camera);
}

void RenderSystem::Finish() {
    if (backend_) glFinish();
}

Image RenderSystem::ReadScreen() {
    return MadeOpaque(backend_ ? backend_->ReadScreen() : Image(Screen::Width(), Screen::Height()));
}

Image RenderSystem::Read(const TexturePtr& target) {
    return backend_ ? backend_->Read(target) : Image(target->Width(), target->Height());
}

RenderStats RenderSystem::Stats() const { return backend_ ? backend_->Stats() : RenderStats{}; }

void RenderSystem::BeginScene() {
    // Back to defaults, so that no lighting carries over from the scene before.
    Lighting::Current() = {};
    // What earlier scenes kept may be shown in this one: it is prepared again while this one opens.
    Material::FreshenAll();
    Texture::FreshenAll();
}

}  // namespace velo
