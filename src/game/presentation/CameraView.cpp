/*
 * Links a view to the shared rig: showing it turns fixed updates off, and aiming turns it from
 * where it stands.
 */
#include "game/presentation/CameraView.h"

#include "game/presentation/GameCamera.h"

namespace velo {

GameCamera& CameraView::Rig() { return *GameCamera::i(); }

Player* CameraView::Rider() { return Rig().FollowPlayer(); }

void CameraView::Show() {
    visible_ = true;
    Rig().SetUpdateFixed(false);
}

void CameraView::DebugShow() { Rig().SetView(Type()); }

void CameraView::AimAt(const PreciseVec3& point, Vec3 offset) {
    const Vec3 sight = Vec3(point - Position()) + offset;
    // A sight of almost no length has no direction to look in, so the rotation stays.
    if (Length(sight) >= 1e-5f) SetRotation(LookRotation(sight));
}

}  // namespace velo
