/*
 * Picks the live shot each frame and moves the real camera to it, blending from the shot before.
 * The brain calls Track on the shots it uses, so the others keep their last pose.
 */
#include "game/presentation/VirtualCamera.h"

#include "engine/render/Camera.h"

namespace velo {

VirtualCamera* VirtualCamera::Live() {
    return enabled_.empty() ? nullptr : std::ranges::max(enabled_, {}, &VirtualCamera::priority);
}

void VirtualCamera::Track() {
    // Moved before it is turned, since the direction is taken from the new position.
    if (follow) Owner().SetPrecisePosition(follow->PrecisePosition() + PreciseVec3(followOffset));
    if (!lookAt) return;
    Owner().SetRotation(LookRotation(Vec3(lookAt->PrecisePosition() - Owner().PrecisePosition()) + lookAtOffset));
}

void CameraBrain::OnLateFrame() {
    VirtualCamera* live = VirtualCamera::Live();
    if (!live) return;
    if (live != shot_) {
        leaving_ = std::exchange(shot_, live);
        shotTime_ = 0;
    }
    shotTime_ += Time::Delta();
    // The first shot has none to blend from, so it blends with itself; so does one whose blend is
    // over, and the weight then changes nothing.
    if (!leaving_ || shotTime_ >= blendTime) leaving_ = live;
    live->Track();
    if (leaving_ != live) leaving_->Track();

    const float weight = SmoothStep(0, 1, InverseLerp(0, blendTime, shotTime_));
    const Object &from = leaving_->Owner(), &to = live->Owner();
    Owner().SetPrecisePosition(glm::mix(from.PrecisePosition(), to.PrecisePosition(), double{weight}));
    Owner().SetRotation(Slerp(from.Rotation(), to.Rotation(), weight));
    GetComponent<Camera>()->fieldOfView = Lerp(leaving_->fieldOfView, live->fieldOfView, weight);
}

}  // namespace velo
