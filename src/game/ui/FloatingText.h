#pragma once

#include <optional>
#include <string_view>

#include "engine/math/Color.h"
#include "game/frame/Script.h"

namespace velo {

class Renderer;
class TextMesh;

/// A text in the world that faces the camera, drifts and fades.
class FloatingText : public Script {
public:
    Color originalColor;
    float fadeStart = 1, fadeLength = 1;  ///< Seconds.
    Vec3 moveVel;                         ///< World units a second.
    Ref<TextMesh> textMesh;
    Ref<Renderer> gasCapRenderer;  ///< An icon that fades with it. May be empty.
    bool autoDestroy = true;       ///< Otherwise it hides, and can be spawned again.

    /// Begins anew, from where it stood when it was first spawned.
    void Spawn(std::string_view text);

private:
    void OnCreate() override { SetShown(false); }
    void OnLateFrame() override;

    void SetShown(bool shown);
    void SetOpacity(float opacity);

    std::optional<Vec3> startPos_;
    std::optional<float> timer_;  ///< While it shows.
};

}  // namespace velo
