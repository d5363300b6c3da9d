#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/render/Texture.h"
#include "engine/scene/System.h"

namespace velo {

class Camera;
class GlBackend;

/// What the last frame took, shadow passes included.
struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;
    /// Draws that met a pairing of a program, its textures' kinds, its states and its target's kind for the first time,
    /// for which a software renderer stalls to build code.
    int firstMeetings = 0;
};

/// Draws what the cameras see. Until `StartGraphics` it touches no GL, and every picture is blank.
class RenderSystem : public System {
public:
    RenderSystem();
    ~RenderSystem() override;

    /// Null when the world has none; renderers, cameras and particles work all the same.
    static RenderSystem* Current() { return current_; }

    /// Needs a current OpenGL ES 3.0 context with a depth buffer, which must outlive this system.
    void StartGraphics();
    bool HasGraphics() const { return backend_ != nullptr; }
    /// Someone will ask for a picture later on, so what is drawn to textures meanwhile matters.
    bool pictureExpected = false;
    /// False in a run that nobody looks at, where a picture that is only for show is not worth starting graphics for.
    bool Watched() const { return HasGraphics() || pictureExpected; }
    /// A camera is about to draw to a texture, and this is the last moment for `StartGraphics`.
    Event<> graphicsNeededEvent;

    /// Draws the cameras in order and then the overlays, at the `Screen`'s size, into the framebuffer that is bound.
    void Draw();
    /// See `Camera::Render`.
    void Draw(const Camera& camera);
    /// Waits until what was drawn is complete.
    void Finish();

    /// The frame that `Draw` made, opaque. Call it before the buffers are swapped.
    Image ReadScreen();
    /// What a render target holds.
    Image Read(const TexturePtr& target);
    RenderStats Stats() const;

private:
    void BeginScene() override;

    static inline RenderSystem* current_ = nullptr;

    std::unique_ptr<GlBackend> backend_;
};

}  // namespace velo
