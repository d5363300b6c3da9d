#pragma once

#include <vector>

#include "game/frame/Script.h"

namespace velo {

/// Carries the rider's eyes from side to side of a bike as it leans, along a spline through this object's children.
/// There are three of them at least, and `cameraView` is not among them.
class FirstPersonCameraPath : public Script {
public:
    Ref<Object> cameraView;  ///< What the first-person view looks from.
    Vec3 sidesOffset;        ///< The path's first point. The third is its mirror image.
    float zOffset = 0;       ///< Shifts the eyes along the path's forward axis.

    /// Moves the path's points, but not yet the eyes.
    void SetSidesOffset(Vec3 offset);
    /// For a lean in -1..1.
    void UpdateCameraPos(float turnValue);

private:
    void OnCreate() override;

    std::vector<Vec3> nodes_;
};

}  // namespace velo
