#pragma once

#include "game/frame/Rangef.h"
#include "game/presentation/CameraView.h"

namespace velo {

class Camera;

/// Circles the store's display rider. A drag turns it, and it springs back when released; each category of the store
/// has a framing that it eases to.
class StoreOrbitCamera : public CameraView {
public:
    float motorcycleDistance = 5;  ///< From the rider; eases to `targetMotorcycleDist`.
    float targetMotorcycleDist = 7;
    Vec3 rotationEuler{350, 60, 0};  ///< The orbit's rotation at rest, in degrees.
    Vec3 targetOffset{0, 1, 0};      ///< From the rider to the point looked at.
    float targetFOV = 38;
    float springBackSpeed = 10;  ///< Degrees a second.

    StoreOrbitCamera() : CameraView(CameraViewType::StoreOrbit) {}

    void Show() override;
    void Hide() override;
    /// Eases to the framing of a store category by its name. Unknown names get a wide one.
    void SetCategory(std::string_view name);
    void SetRotation(Quat target);
    /// Starts a drag if the pointer is over the display rather than the store's controls.
    void InputDown();
    void InputUp(bool finished);
    void UpdateCamera(float deltaTime) override;

    bool Dragging() const { return clicking_; }
    Quat OrbitRotation() const { return rotation_; }

private:
    void OnCreate() override;
    Routine HandleInput();
    void Turn(float deltaTime);

    Rangef screenXRange_, screenYRange_;  ///< Where a drag may start, in pixels.
    Ref<Camera> mainCamera_;
    Quat rotation_, startRot_, targetRot_, animatingToCategoryStartRot_;
    float animatingToCategoryTimer_ = 0;
    bool animatingToCategory_ = false;
    bool clicking_ = false;
    Vec3 offset_{};
    Vec2 inputStartPos_{};
};

}  // namespace velo
