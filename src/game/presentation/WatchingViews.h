#pragma once

#include "game/presentation/CameraView.h"

// The views that watch the rider from outside, or are posed by something else.
namespace velo {

class CameraBrain;

/// Watches from the nearest of a row of posts along the road.
class RoadsideCamera : public CameraView {
public:
    Vec3 cameraOffset;  ///< Where the first post stands.

    RoadsideCamera() : CameraView(CameraViewType::Roadside) {}
    void UpdateCamera(float deltaTime) override;
    bool Memoryless() const override { return true; }
};

/// Keeps one place beside the rider.
class OrbitCamera : public CameraView {
public:
    Vec3 offset{2, 1, 2.5f};

    OrbitCamera() : CameraView(CameraViewType::Orbit) {}
    void UpdateCamera(float deltaTime) override;
    bool Memoryless() const override { return true; }
};

/// Stands still and turns after the rider.
class LookAtCamera : public CameraView {
public:
    Vec3 offset;  ///< From the rider to the point that it looks at.

    LookAtCamera() : CameraView(CameraViewType::LookAt) {}
    void UpdateCamera(float deltaTime) override;
    bool Memoryless() const override { return true; }
};

/// Stays wherever the title scene puts it.
class TitleMainCamera : public CameraView {
public:
    TitleMainCamera() : CameraView(CameraViewType::TitleMain) {}
};

/// Shows what the virtual cameras work out.
class RigFollowerCamera : public CameraView {
public:
    Ref<CameraBrain> rigCamera;

    RigFollowerCamera() : CameraView(CameraViewType::RigFollower) {}
    void Show() override { visible_ = true; }
    void UpdateCamera(float deltaTime) override;
};

}  // namespace velo
