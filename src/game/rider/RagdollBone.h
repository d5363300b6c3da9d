/*
 * Numbers the bones; RagdollJoint.cpp uses these values as indexes into its injury table, so both
 * must keep one order.
 */
#pragma once

namespace velo {

enum class RagdollBone {
    Pelvis = 0,
    Spine = 1,
    Skull = 2,
    LeftLeg = 3,
    RightLeg = 4,
    LeftAnkle = 5,
    RightAnkle = 6,
    LeftToes = 7,
    RightToes = 8,
    LeftArm = 9,
    RightArm = 10,
    LeftWrist = 11,
    RightWrist = 12,
    LeftFingers = 13,
    RightFingers = 14,
};

}  // namespace velo
