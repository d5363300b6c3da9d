#pragma once

#include "game/rider/RigAnimator.h"

namespace velo {

class Bike;

/// Drives the animator of the `Bike` beside it.
class MotorcycleAnimator : public RigAnimator {
public:
    /// -1 is fully to the left, and 1 to the right.
    void SetLeanRotation(float lean);
    void IdleStand();
    /// Switches the animator, not this component.
    void SetEnabled(bool on);

private:
    void OnCreate() override;

    Ref<Bike> parentBike_;
};

}  // namespace velo
