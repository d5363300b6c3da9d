#pragma once

#include "game/presentation/CameraView.h"

// The views of a thrown rider. `CameraAnimations` says how far away they keep.
namespace velo {

class Ragdoll;

/// Chases the ragdoll from behind and above, and rises and falls with its flight.
class RagdollCamera : public CameraView {
public:
    float yVelocitySmoothing = 2;

    RagdollCamera() : CameraView(CameraViewType::Ragdoll) {}

    /// Follows this one, for as long as it exists, instead of the rider's.
    void SetTestRagdoll(Ragdoll& ragdoll);
    void UpdateCamera(float deltaTime) override;

private:
    Ref<Ragdoll> testRagdoll_;
    float smoothYVelocity_ = 0;
};

/// Looks back at the ragdoll from low down ahead of it.
class RagdollReverseCamera : public CameraView {
public:
    RagdollReverseCamera() : CameraView(CameraViewType::RagdollReverse) {}
    void UpdateCamera(float deltaTime) override;
    bool Memoryless() const override { return true; }
};

}  // namespace velo
