#include "game/rider/MotorcycleAnimator.h"

#include "engine/animation/Animator.h"
#include "game/rider/Bike.h"

namespace velo {

void MotorcycleAnimator::OnCreate() {
    RigAnimator::OnCreate();
    parentBike_ = GetComponent<Bike>();
    SetLeanRotation(0);
}

void MotorcycleAnimator::SetLeanRotation(float lean) {
    animator_->SetFloat("Lean", parentBike_->turnMultiplier * lean);
}

void MotorcycleAnimator::IdleStand() { animator_->Play("IdleStand"); }

void MotorcycleAnimator::SetEnabled(bool on) {
    // A wheelie that a crash cut short must not go on under a rider who has finished it.
    if (on && !animator_->Enabled()) animator_->Play(kNoTaunt, kTauntLayer);
    animator_->SetEnabled(on);
}

}  // namespace velo
