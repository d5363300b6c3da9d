#pragma once

#include "game/presentation/CameraView.h"

// The views that travel with the rider. Offsets are along the world's axes.
namespace velo {

class FirstPersonCamera : public CameraView {
public:
    FirstPersonCamera() : CameraView(CameraViewType::First) {}
    void UpdateCamera(float deltaTime) override;
    bool Memoryless() const override { return true; }
};

class ThirdPersonCamera : public CameraView {
public:
    Vec3 cameraOffset;  ///< From the rider's third-person anchor.

    ThirdPersonCamera() : CameraView(CameraViewType::Third) {}
    void UpdateCamera(float deltaTime) override;
    bool Memoryless() const override { return true; }
};

class BirdsEyeCamera : public CameraView {
public:
    Vec3 cameraOffset;  ///< From the rider's bird's-eye anchor.

    BirdsEyeCamera() : CameraView(CameraViewType::Birdseye) {}
    void UpdateCamera(float deltaTime) override;
    bool Memoryless() const override { return true; }
};

/// It keeps the rotation that the scene gave it.
class BirdsEyeFarCamera : public CameraView {
public:
    Vec3 cameraOffset;  ///< From the rider's bird's-eye anchor.

    BirdsEyeFarCamera() : CameraView(CameraViewType::BirdseyeFar) {}
    void UpdateCamera(float deltaTime) override;
    bool Memoryless() const override { return true; }
};

/// It slides from one shoulder to the other as the rider crosses the road.
class ShoulderCamera : public CameraView {
public:
    Vec3 cameraOffset;  ///< From the third-person anchor, with the rider at the road's right edge.

    ShoulderCamera() : CameraView(CameraViewType::Shoulder) {}
    void Show() override;
    void UpdateCamera(float deltaTime) override;
};

class FrontTireCamera : public CameraView {
public:
    FrontTireCamera() : CameraView(CameraViewType::FrontTire) {}
    void Show() override;
    void UpdateCamera(float deltaTime) override;
    bool Memoryless() const override { return true; }
};

}  // namespace velo
