/*
 * Supplies the animator with goals for the rider's limbs and head whenever it raises its IK event.
 * The goals come from the bike's target objects, each with its weight. Only the left hand's weight
 * is animated: an event sets its target, and OnFrame moves the weight there.
 */
#include "game/rider/CharacterIK.h"

#include "engine/animation/Animator.h"
#include "game/rider/Bike.h"

namespace velo {
namespace {

// One weight serves for both position and rotation.
IkGoal GoalAt(const Object& target, float weight) {
    return {target.PrecisePosition(), target.Rotation(), weight, weight};
}

}  // namespace

CharacterIK::CharacterIK() {
    // Not a literal in the call, which GCC 12 mistakes for an overflow.
    static const std::string message = "GrabLeftHandleBarEvent";
    // Registers the handler under the name that the clips send, so the two must match.
    Answer(message, &CharacterIK::GrabLeftHandleBarEvent);
}

void CharacterIK::OnEnable() {
    if (Animator* animator = GetComponent<Animator>()) Listen(animator->ikEvent, &CharacterIK::FillTargets);
}

// At the default speed of 8, letting go takes an eighth of a second.
void CharacterIK::OnFrame() { IKWeightHL = MoveTowards(IKWeightHL, targetIKWeightHL_, handDeltaSpeed * Time::Delta()); }

void CharacterIK::SetBikeIKTargets(const Bike& bike) {
    rightHandObj_ = bike.RightHandIKTarget();
    leftHandObj_ = bike.LeftHandIKTarget();
    rightFootObj_ = bike.RightFootIKTarget();
    leftFootObj_ = bike.LeftFootIKTarget();
}

void CharacterIK::SetWeights(float leftHand, float rightHand, float leftFoot, float rightFoot) {
    // Sets the target as well, or OnFrame would pull the hand back to its earlier weight.
    IKWeightHL = targetIKWeightHL_ = leftHand;
    IKWeightHR = rightHand;
    IKWeightFL = leftFoot;
    IKWeightFR = rightFoot;
}

void CharacterIK::FillTargets(IkTargets& targets) {
    if (!ikActive) return;
    // Hands are set as a pair, as are feet: if one target is missing, neither limb gets a goal.
    if (leftHandObj_ && rightHandObj_) {
        targets[Limb::LeftHand] = GoalAt(*leftHandObj_, IKWeightHL);
        targets[Limb::RightHand] = GoalAt(*rightHandObj_, IKWeightHR);
    }
    if (leftFootObj_ && rightFootObj_) {
        targets[Limb::LeftFoot] = GoalAt(*leftFootObj_, IKWeightFL);
        targets[Limb::RightFoot] = GoalAt(*rightFootObj_, IKWeightFR);
    }
    if (lookAtTransform_) {
        targets.lookAt = lookAtTransform_->PrecisePosition();
        targets.lookAtWeight = lookAtWeight_;
    }
}

}  // namespace velo
