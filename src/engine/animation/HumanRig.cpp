/*
 * Finds a figure's bones by name and turns them so that the head looks at a point and the limbs
 * reach their goals. `Bind` must come first: it records the bones and which way each faces.
 * `Solve` then works on the pose the bones have at that moment, changing rotations and no
 * positions directly. A limb is solved as a triangle whose two sides are the bone lengths. Where a
 * bone is missing, the look or limb that needs it is left out.
 */
#include "engine/animation/HumanRig.h"

#include "engine/animation/PoseMixer.h"
#include "engine/scene/Object.h"

namespace velo {
namespace {

constexpr float kFurthestLook = 80;  ///< Degrees.

// Subtracts before narrowing to a `Vec3`, so that little is lost far from the origin.
Vec3 Between(const Object& from, const PreciseVec3& to) { return to - from.PrecisePosition(); }

/// Turns a bone so that its child lies in a direction.
void Aim(Object& bone, const Object& child, Vec3 direction) {
    // The turn is applied on top of the present rotation, so the bone keeps its twist.
    bone.SetRotation(FromToRotation(Between(bone, child.PrecisePosition()), direction) * bone.Rotation());
}

}  // namespace

std::string_view BoneName(HumanBone bone) {
    // Indexed by the enum's value, so the order here must match it.
    static constexpr std::array<std::string_view, static_cast<size_t>(HumanBone::Count)> kNames{
        "Hips",          "Spine",        "Chest",        "Neck",          "Head",          "LeftUpperArm",
        "LeftLowerArm",  "LeftHand",     "LeftFingers",  "RightUpperArm", "RightLowerArm", "RightHand",
        "RightFingers",  "LeftUpperLeg", "LeftLowerLeg", "LeftFoot",      "LeftToes",      "RightUpperLeg",
        "RightLowerLeg", "RightFoot",    "RightToes"};
    return kNames.at(static_cast<size_t>(bone));
}

void HumanRig::Bind(Object& root, Vec3 facing, PoseMixer& mixer) {
    for (size_t index = 0; index < kCount; ++index) {
        bones_[index] = root.FindInTree(BoneName(static_cast<HumanBone>(index)));
        if (!bones_[index]) continue;
        // Stored in the bone's own space, so that it turns with the bone. It depends on the pose
        // at this moment, in which the bones should face the way the figure does.
        facings_[index] = bones_[index]->InverseTransformDirection(root.TransformDirection(facing));
        mixer.Hold(*bones_[index]);
    }
}

void HumanRig::Solve(const IkTargets& targets) const {
    if (targets.lookAt) Look(*targets.lookAt, targets.lookAtWeight);
    Reach(HumanBone::LeftUpperArm, targets.goals[0], -1);
    Reach(HumanBone::RightUpperArm, targets.goals[1], -1);
    Reach(HumanBone::LeftUpperLeg, targets.goals[2], 1);
    Reach(HumanBone::RightUpperLeg, targets.goals[3], 1);
}

void HumanRig::Look(const PreciseVec3& point, float weight) const {
    Object* head = Bone(HumanBone::Head);
    if (!head || weight <= 0) return;
    const Vec3 gaze = head->TransformDirection(facings_[static_cast<size_t>(HumanBone::Head)]);
    // The limit applies before the weight: a point 120 degrees away at weight 0.5 turns the head
    // by 40.
    const Quat turn = RotateTowards({}, FromToRotation(gaze, Between(*head, point)), kFurthestLook);
    head->SetRotation(Slerp({}, turn, weight) * head->Rotation());
}

void HumanRig::Reach(HumanBone first, const IkGoal& goal, float bendSide) const {
    Object *upper = Bone(first), *lower = Bone(first, 1), *end = Bone(first, 2);
    if (!upper || !lower || !end) return;

    if (goal.position && goal.positionWeight > 0) {
        const Vec3 toMiddle = Between(*upper, lower->PrecisePosition()),
                   toEnd = Between(*upper, end->PrecisePosition());
        const Vec3 toGoal = Lerp(toEnd, Between(*upper, *goal.position), goal.positionWeight);
        const float upperLength = Length(toMiddle), lowerLength = Distance(toMiddle, toEnd);
        // The range in which a triangle exists: bones of 3 and 2 can span from 1 to 5. A goal
        // further off straightens the limb towards it.
        const float reach = Clamp(Length(toGoal), std::abs(upperLength - lowerLength), upperLength + lowerLength);
        if (reach < 1e-5f) return;

        // A straight limb is bent to no side: the slight bias sends elbows back and knees forward.
        const Vec3 bias =
            upper->TransformDirection(facings_[static_cast<size_t>(first)]) * (bendSide * 0.02f * upperLength);
        const Vec3 along = Normalized(toGoal);
        // The way the middle joint now sticks out, carried along as the limb swings to the goal,
        // so the bend keeps its side.
        Vec3 side = Normalized(FromToRotation(toEnd, toGoal) * ProjectOnPlane(toMiddle + bias, toEnd));
        if (goal.hint) {
            const Vec3 hinted = Normalized(ProjectOnPlane(Between(*upper, *goal.hint), along));
            side = Normalized(Lerp(side, hinted, goal.positionWeight));
        }
        // The cosine rule gives how far along the line the middle joint lies. Bones of 5 and 5
        // with a reach of 8 give 4 ahead and 3 to the side.
        const float ahead = (reach * reach + upperLength * upperLength - lowerLength * lowerLength) / (2 * reach);
        const Vec3 middle = along * ahead + side * std::sqrt(std::max(0.f, upperLength * upperLength - ahead * ahead));
        Aim(*upper, *lower, middle);
        // Turning the upper bone has moved the lower one, so the goal is measured again from its
        // new place.
        Aim(*lower, *end, Between(*lower, upper->PrecisePosition()) + toGoal);
    }
    // Comes after the aiming, which turns the end along with its parents.
    if (goal.rotation) end->SetRotation(Slerp(end->Rotation(), *goal.rotation, goal.rotationWeight));
}

}  // namespace velo
