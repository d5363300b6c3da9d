/*
 * Lays out three spline points from one offset, then puts the eyes where the lean falls on that
 * curve, turned half round from the path's heading.
 */
#include "game/presentation/FirstPersonCameraPath.h"

#include "engine/animation/Spline.h"

namespace velo {

void FirstPersonCameraPath::OnCreate() {
    SetSidesOffset(sidesOffset);
    UpdateCameraPos(0);
}

void FirstPersonCameraPath::SetSidesOffset(Vec3 offset) {
    sidesOffset = offset;
    const auto& points = Owner().Children();
    points.at(0)->SetLocalPosition(offset);
    points.at(1)->SetLocalPosition(kZero);
    // An offset of (0.3, 0.1, 0) puts this point at (-0.3, 0.1, 0).
    points.at(2)->SetLocalPosition(WithX(offset, -offset.x));
}

void FirstPersonCameraPath::UpdateCameraPos(float turnValue) {
    if (!cameraView) return;
    // Measured from the path itself: world positions are too coarse for the eyes far down the road.
    const Object& path = Owner();
    nodes_.clear();
    for (const Object* point : path.Children()) nodes_.push_back(path.Basis() * point->LocalPosition());
    // Leans of -1, 0 and 1 become fractions 0, 0.5 and 1 of the curve.
    const Vec3 offset = CatmullRomPoint(nodes_, InverseLerp(-1, 1, turnValue)) + path.Forward() * zOffset;
    cameraView->SetPrecisePosition(path.PrecisePosition() + PreciseVec3(offset));
    cameraView->SetRotation(AngleAxis(180, kUp) * path.Rotation());
}

}  // namespace velo
