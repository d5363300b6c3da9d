#pragma once

#include <optional>

#include "engine/math/Rotation.h"
#include "engine/render/Camera.h"
#include "engine/text/TextMesh.h"
#include "game/frame/Rangef.h"
#include "game/frame/Script.h"
#include "game/presentation/CameraManager.h"
#include "game/ui/ClearOfInterface.h"

namespace velo {

/// The name over a rider, which turns to face the camera, so that it never reads mirrored, and can grow with distance
/// so that it stays readable. Whatever the distance its letters keep a readable height on the screen, and it goes
/// wherever the screen's edge would cut it or it would lie over the interface (see `ClearOfInterface`).
class FloatingName : public Script {
public:
    Ref<TextMesh> textMesh;
    bool adjustSizeBasedOnDistance = false;
    Rangef distanceRange{5, 50};
    Rangef scaleRange{4, 10};
    /// Of its letters on the screen, in canvas units (the screen is 720 high).
    Rangef heightRange{18, 36};
    ClearOfInterface clearance{ClearOfInterface::Standing::Name};

    /// Where it stands on the screen, in pixels; none when it is not in front of the camera.
    std::optional<Rect> ScreenArea(const Camera& camera) const;

private:
    /// After the close calls' words, and before the labels that give way to it.
    int Order() const override { return 2; }
    void OnEnable() override {
        Listen(CameraManager::mainCameraUpdatedEvent, [this](Camera& camera) { viewer_ = camera; });
        if (textMesh) clearance.Enter(*textMesh);
    }
    void OnDisable() override { clearance.Leave(); }
    void OnLateFrame() override;

    /// Scales it so that its letters stand within `heightRange` on the screen.
    void KeepReadable(const Camera& camera);

    Ref<Camera> viewer_;  ///< The one that is looked through, once one has been announced.
    std::optional<Color> color_;
};

}  // namespace velo
