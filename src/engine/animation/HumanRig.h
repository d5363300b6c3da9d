#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/math/Rotation.h"

namespace velo {

class Object;
class PoseMixer;

/// A figure's bones are objects with exactly these names, such as "LeftUpperArm". Any may be missing.
enum class HumanBone {
    Hips,
    Spine,
    Chest,
    Neck,
    Head,
    LeftUpperArm,
    LeftLowerArm,
    LeftHand,
    LeftFingers,
    RightUpperArm,
    RightLowerArm,
    RightHand,
    RightFingers,
    LeftUpperLeg,
    LeftLowerLeg,
    LeftFoot,
    LeftToes,
    RightUpperLeg,
    RightLowerLeg,
    RightFoot,
    RightToes,
    Count
};

std::string_view BoneName(HumanBone bone);

enum class Limb { LeftHand, RightHand, LeftFoot, RightFoot };

/// Where a hand or foot should be, in world space. Give it `PrecisePosition`s: far down the road a float trembles.
struct IkGoal {
    std::optional<PreciseVec3> position;
    std::optional<Quat> rotation;  ///< Of the hand's or foot's own bone.
    float positionWeight = 1;
    float rotationWeight = 1;
    /// A point that the elbow or knee turns towards. Without one it stays on the side to which it is already bent.
    std::optional<PreciseVec3> hint;
};

/// What a figure reaches for and looks at in one frame.
struct IkTargets {
    std::array<IkGoal, 4> goals;
    std::optional<PreciseVec3> lookAt;
    float lookAtWeight = 1;

    IkGoal& operator[](Limb limb) { return goals[static_cast<size_t>(limb)]; }
};

/// Bends a figure's limbs and turns its head, on top of its animated pose. Any even scale is fine.
class HumanRig {
public:
    /// `facing` is in the root's space. The mixer is made to put the bones back before each frame's solving.
    void Bind(Object& root, Vec3 facing, PoseMixer& mixer);
    void Solve(const IkTargets& targets) const;

private:
    Object* Bone(HumanBone bone, int further = 0) const { return bones_[static_cast<int>(bone) + further]; }
    void Reach(HumanBone first, const IkGoal& goal, float bendSide) const;
    void Look(const PreciseVec3& point, float weight) const;

    static constexpr size_t kCount = static_cast<size_t>(HumanBone::Count);
    std::array<Ref<Object>, kCount> bones_;
    std::array<Vec3, kCount> facings_;  ///< The way that the figure faces at rest, in each bone's own space.
};

}  // namespace velo
