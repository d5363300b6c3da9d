#pragma once

#include <vector>

#include "game/rider/RigAnimator.h"

namespace velo {

class CharacterIK;
class Rigidbody;

/// Drives a rider's animator, and keeps its idle sway in step with the bike's.
class CharacterAnimator : public RigAnimator {
public:
    /// For a model that falls off by itself. A run's crash throws a `Ragdoll` instead.
    Ref<Rigidbody> root, pelvis;
    std::vector<Ref<Rigidbody>> bodyparts;

    /// -1 is fully to the left, and 1 to the right.
    void SetLeanRotation(float lean);
    void IdleStand();
    void Crash();
    Ref<Object> PelvisTransform() const;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnLateFrame() override;

    Ref<CharacterIK> ik_;
};

}  // namespace velo
