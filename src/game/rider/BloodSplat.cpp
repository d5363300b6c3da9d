/*
 * Decides once, at creation, whether a splat will grow, then widens it frame by frame until the
 * body moves away.
 */
#include "game/rider/BloodSplat.h"

#include "engine/math/Random.h"
#include "game/rider/Ragdoll.h"

namespace velo {

void BloodSplat::OnCreate() {
    startScale_ = Owner().LocalScale();
    facingUp_ = Dot(kUp, Owner().Forward()) > 0.75f && Random().Int(0, 2) == 0;
    if (facingUp_) sizeGrow_ = Random().Float(0.05f, 0.1f);
}

void BloodSplat::OnFrame() {
    if (!facingUp_ || !player) return;
    // Growth ends for good here, as nothing sets the flag again.
    if (Distance(player->bipedTransform->Position(), Owner().Position()) > 1) facingUp_ = false;
    if (size_ < 1) size_ += sizeGrow_ * Time::Delta();
    // Adds the same amount to both axes, so a small splat grows by a larger proportion than a big
    // one.
    Owner().SetLocalScale({startScale_.x + size_, startScale_.y + size_, 1});
}

}  // namespace velo
