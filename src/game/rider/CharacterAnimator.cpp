/*
 * Feeds lean and idle timing from the player's bike into the rider's animator, and can hand the
 * body over from animation to physics.
 */
#include "game/rider/CharacterAnimator.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Rigidbody.h"
#include "game/rider/Bike.h"
#include "game/rider/CharacterIK.h"
#include "game/rider/MotorcycleAnimator.h"
#include "game/rider/Player.h"

namespace velo {

void CharacterAnimator::OnCreate() {
    RigAnimator::OnCreate();
    ik_ = animator_->Owner().Get<CharacterIK>();
}

void CharacterAnimator::OnStart() {
    RigAnimator::OnStart();
    SetLeanRotation(0);
}

void CharacterAnimator::OnLateFrame() {
    RigAnimator::OnLateFrame();
    if (!player_ || !player_->MotorcycleAnimator()) return;
    const auto bikeState = player_->MotorcycleAnimator()->Animator()->CurrentState();
    // Restarting the state at the bike's own time each frame stops the two from drifting apart.
    // Both controllers must use this state name.
    if (bikeState.name == "Idle State") animator_->Play(bikeState.name, 0, bikeState.normalizedTime);
}

void CharacterAnimator::SetLeanRotation(float lean) {
    // With a multiplier of 0.8, a full left lean of -1 sets -0.8.
    if (player_ && player_->bike) animator_->SetFloat("Lean", player_->bike->turnMultiplier * lean);
}

void CharacterAnimator::IdleStand() {
    // Otherwise the hands and feet would still be drawn to the bike's targets.
    ik_->ikActive = false;
    animator_->Play("IdleStand");
}

void CharacterAnimator::Crash() {
    const auto release = [](Rigidbody& body) {
        body.isKinematic = false;
        body.useGravity = true;
    };
    animator_->SetBool("Flying", true);
    root->Owner().SetParent(nullptr);
    // The root must stop being kinematic before the push, because a kinematic body ignores forces.
    release(*root);
    release(*pelvis);
    root->AddForce({0, 1250, 1250});
    // A running animator would go on posing the bones that physics now moves.
    animator_->SetEnabled(false);
    for (Rigidbody* part : bodyparts) release(*part);
}

Ref<Object> CharacterAnimator::PelvisTransform() const { return pelvis ? &pelvis->Owner() : nullptr; }

}  // namespace velo
