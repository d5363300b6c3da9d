/*
 * Poses the views that watch the rider from outside, anew each frame and without smoothing;
 * without a rider, or a rig camera to copy, a view stays where it was.
 */
#include "game/presentation/WatchingViews.h"

#include "game/presentation/VirtualCamera.h"
#include "game/rider/Player.h"

namespace velo {

void RoadsideCamera::UpdateCamera(float) {
    constexpr double kPostSpacing = 500;
    if (!Rider()) return;
    const PreciseVec3& rider = Rider()->Owner().PrecisePosition();
    // Rounds to the nearest post, never one before 0: at z 740 the camera stands at 500, at 760 it
    // jumps to 1000.
    const double post = std::max(std::ceil(rider.z / kPostSpacing - 0.5), 0.0);
    PlaceAt({0, 0, post * kPostSpacing}, cameraOffset);
    AimAt(rider);
}

void OrbitCamera::UpdateCamera(float) {
    if (!Rider()) return;
    const PreciseVec3& rider = Rider()->Owner().PrecisePosition();
    PlaceAt(rider, offset);
    AimAt(rider, kUp * 0.5f);
}

void LookAtCamera::UpdateCamera(float) {
    if (const Player* rider = Rider()) AimAt(rider->Owner().PrecisePosition(), offset);
}

void RigFollowerCamera::UpdateCamera(float) {
    if (!rigCamera) return;
    SetPosition(rigCamera->Owner().PrecisePosition());
    SetRotation(rigCamera->Owner().Rotation());
}

}  // namespace velo
