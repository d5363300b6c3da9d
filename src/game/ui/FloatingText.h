#pragma once

#include <optional>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/render/Camera.h"
#include "game/frame/Script.h"
#include "game/presentation/CameraManager.h"
#include "game/ui/ClearOfInterface.h"

namespace velo {

class Renderer;
class TextMesh;

/// A text in the world that faces the camera, drifts and fades. It turns with the camera on every frame, so that it
/// reads from left to right whichever way the camera or what carries the text turns, and it keeps out of the way of
/// the interface.
class FloatingText : public Script {
public:
    Color originalColor;
    float fadeStart = 1, fadeLength = 1;  ///< Seconds.
    Vec3 moveVel;                         ///< World units a second.
    Ref<TextMesh> textMesh;
    Ref<Renderer> gasCapRenderer;  ///< An icon that fades with it. May be empty.
    bool autoDestroy = true;       ///< Otherwise it hides, and can be spawned again.
    ClearOfInterface clearance{ClearOfInterface::Standing::Message};

    /// Begins anew, from where it stood when it was first spawned.
    void Spawn(std::string_view text);

private:
    void OnCreate() override { SetShown(false); }
    /// After the camera, and before the texts that give way to it.
    int Order() const override { return 1; }
    void OnEnable() override;
    void OnDisable() override { clearance.Leave(); }
    void OnLateFrame() override;

    /// Turns it the way that the camera looks, with the camera's up; that camera, if any.
    const Camera* FaceCamera();
    void SetShown(bool shown);
    void SetOpacity(float opacity);

    Ref<Camera> viewer_;  ///< The one that is looked through, once one has been announced.
    std::optional<Vec3> startPos_;
    std::optional<float> timer_;  ///< While it shows.
};

}  // namespace velo
