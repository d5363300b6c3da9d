/*
 * Faces objects to the camera in two ways: Billboard turns fully, late in the frame, and
 * BillboardedTree turns about the vertical while a slower routine switches its renderer by
 * distance.
 */
#include "game/world/Billboard.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace velo {

void Billboard::OnCreate() {
    rend_ = GetComponent<Renderer>();
    LookAtCamera();
}

void Billboard::OnLateFrame() {
    if (!rend_ || rend_->Enabled()) LookAtCamera();
}

void Billboard::LookAtCamera() {
    if (!mcamera) mcamera = Camera::Main();
    if (!mcamera) return;
    Owner().LookAt(mcamera->Owner().Position());
    // LookAt sets the rotation afresh, so spin and offset do not pile up from frame to frame. The
    // offset applies first, in the object's own axes.
    Owner().SetLocalRotation(Spin() * Owner().LocalRotation() * Euler(rotOffset));
}

void BillboardedTree::OnStart() {
    rend_ = GetComponent<Renderer>();
    if (const Camera* camera = Camera::Main()) cameraToLookAtTransform_ = camera->Owner();
}

// Not in the start: a segment is hidden and shown many times, and each hiding ends the routine.
void BillboardedTree::OnEnable() {
    StopAllRoutines();
    StartRoutine(CullHelper());
}

void BillboardedTree::OnFrame() {
    if (!cameraToLookAtTransform_ || !rend_->Enabled()) return;
    Owner().LookAt(WithY(cameraToLookAtTransform_->Position(), Owner().Position().y));
}

Routine BillboardedTree::CullHelper() {
    constexpr float kDrawDistance = 410;
    // OnStart finds the camera, so the first check waits a little; without a camera the routine
    // ends until the next enabling.
    co_await Seconds(0.1f);
    while (cameraToLookAtTransform_) {
        rend_->SetEnabled(std::abs(Owner().Position().z - cameraToLookAtTransform_->Position().z) <= kDrawDistance);
        co_await Seconds(0.3f);
    }
}

}  // namespace velo
