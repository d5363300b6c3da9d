#pragma once

#include "game/frame/Script.h"

namespace velo {

class Bike;
struct IkTargets;

/// Keeps a rider's hands on the bars and feet on the pegs, and turns the head. It stands beside the animator.
class CharacterIK : public Script {
public:
    CharacterIK();

    bool ikActive = true;
    float handDeltaSpeed = 8;  ///< Weight a second at which the left hand lets go and takes hold.
    float IKWeightHR = 1, IKWeightHL = 1, IKWeightFR = 1, IKWeightFL = 1;

    void SetBikeIKTargets(const Bike& bike);
    void SetWeights(float leftHand, float rightHand, float leftFoot, float rightFoot);
    float LookAtWeight() const { return lookAtWeight_; }
    void SetLookAtWeight(float weight) { lookAtWeight_ = weight; }
    void SetLookAtPosition(Object* target) { lookAtTransform_ = target; }
    /// Sent by the taunts' clips: 1 takes hold, anything else lets go.
    void GrabLeftHandleBarEvent(int state) { targetIKWeightHL_ = state == 1 ? 1 : 0; }

private:
    void OnEnable() override;
    void OnFrame() override;

    void FillTargets(IkTargets& targets);

    Ref<Object> rightHandObj_, leftHandObj_, rightFootObj_, leftFootObj_, lookAtTransform_;
    float targetIKWeightHL_ = 1;
    float lookAtWeight_ = 0;
};

}  // namespace velo
