/*
 * Places the views that ride along, working out each position afresh from one of the rider's
 * anchors. The views that use Follow take over the anchor's rotation as well, while the far
 * bird's-eye and shoulder views take only its position. Without a rider, an update leaves the view
 * as it was.
 */
#include "game/presentation/RidingViews.h"

#include "game/presentation/GameCamera.h"
#include "game/rider/Player.h"

namespace velo {
namespace {

constexpr float kHalfRoadWidth = 14;

void Follow(CameraView& view, const Object* anchor, Vec3 offset = {}) {
    // The anchors tumble with the wreck, and would drag the blend to the crash view through the road.
    const GameCamera& rig = *GameCamera::i();
    // Returning early holds the last pose. A dead player's anchors are refused only during a
    // transition.
    if (!anchor || (rig.IsTransitioning() && !rig.FollowPlayer()->IsAlive())) return;
    view.SetPosition(anchor->PrecisePosition() + PreciseVec3(offset));
    view.SetRotation(anchor->Rotation());
}

}  // namespace

void FirstPersonCamera::UpdateCamera(float) {
    if (const Player* rider = Rider()) Follow(*this, rider->FirstPersonTransform());
}

void ThirdPersonCamera::UpdateCamera(float) {
    if (const Player* rider = Rider()) Follow(*this, rider->ThirdPersonTransform(), cameraOffset);
}

void BirdsEyeCamera::UpdateCamera(float) {
    if (const Player* rider = Rider()) Follow(*this, rider->BirdseyeViewTransform(), cameraOffset);
}

void BirdsEyeFarCamera::UpdateCamera(float) {
    if (const Player* rider = Rider()) PlaceAt(rider->BirdseyeViewTransform()->PrecisePosition(), cameraOffset);
}

void ShoulderCamera::Show() {
    CameraView::Show();
    Rig().SetFOV(46);
}

void ShoulderCamera::UpdateCamera(float deltaTime) {
    const Player* rider = Rider();
    if (!rider) return;
    // Scales the sideways offset: at x = 7 it is half, on the centre line zero, and left of it
    // mirrored.
    const float side = Clamp(rider->Owner().Position().x / kHalfRoadWidth, -1, 1);
    PlaceAt(rider->ThirdPersonTransform()->PrecisePosition(), WithX(cameraOffset, cameraOffset.x * side));
    const float smoothing = Lerp(60, 100, InverseLerp(80, 200, rider->Speed()));
    // This starts from the view's own last rotation, so the result depends on earlier updates. The
    // rate rises with speed: 140 lies halfway from 80 to 200 and gives 80.
    SetRotation(Slerp(Rotation(), Euler(-2, -6, 0), smoothing * deltaTime));
}

void FrontTireCamera::Show() {
    CameraView::Show();
    Rig().SetFOV(50);
}

void FrontTireCamera::UpdateCamera(float) {
    if (const Player* rider = Rider()) Follow(*this, rider->GetView("Front Tire Right View"));
}

}  // namespace velo
