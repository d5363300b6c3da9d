#pragma once

#include "game/frame/SingletonScript.h"

namespace velo {

/// Holds the crash views' distance from the ragdoll, and animates it.
class CameraAnimations : public SingletonScript<CameraAnimations> {
public:
    /// From the ragdoll, before the multiplier.
    Vec3 CrashCameraOffset() const { return {2.25f, 0.725f, -7}; }
    float CrashCameraMultiplier() const { return crashCameraMultiplier_; }
    /// As at the start of a run.
    void SetTestValues() { crashCameraMultiplier_ = 1; }

    /// Brings the view a fifth closer, for the bill.
    RoutineHandle ZoomOutFromRagdoll() { return StartRoutine(ZoomHelper()); }
    /// A blend to the ragdoll's view that slow motion does not stretch.
    RoutineHandle MoveCameraToRagdoll() { return StartRoutine(MoveHelper()); }

private:
    void OnEnable() override;

    Routine ZoomHelper();
    static Routine MoveHelper();

    float crashCameraMultiplier_ = 1;
};

}  // namespace velo
