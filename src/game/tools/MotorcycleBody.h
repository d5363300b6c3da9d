#pragma once

#include "game/frame/Script.h"
#include "game/rider/MotorcycleControlScheme.h"

namespace velo {

class Collider;
class Rigidbody;

/// A prototype of a motorcycle's body: it drives itself forward, finds the road under it with rays, settles onto it and
/// leans into its turns.
class MotorcycleBodyTest : public Script {
public:
    enum class GroundState { On = 0, Near = 1, Off = 2 };

    GroundState groundState = GroundState::Off;
    Ref<Object> pivotTransform;  ///< Optional: what leans.
    bool isBoosting = false;
    Ref<Rigidbody> rigidbody;
    float speed = 1;            ///< Units a 0.02 s step.
    float groundDistance = -1;  ///< Above the road that the side ray finds; -1 for none.
    int lastGroundLayer = -1;
    Ref<Collider> lastJumpCollider;
    float groundedThreshold = 0.35f;  ///< Below this height it is on the road.
    float controlThreshold = 3.5f;    ///< The downward ray starts this far up, and reaches as far down.

    /// `x` in -1..1 steers for this frame.
    void Turn(float x);
    float TurnValue() const { return turnValue_; }
    bool IsAlive() const { return true; }
    Vec3 CurrentVelocity() const;

private:
    void OnCreate() override;
    void OnStep() override;

    float turnValue_ = 0;
};

/// Steers a `MotorcycleBodyTest` by tilt, or by a finger dragged on the left of the screen.
class MotorcycleBodyInput : public Script {
public:
    MotorcycleControlScheme controlScheme = MotorcycleControlScheme::AccelerateAndBrake;

    bool AcceptsInput() const { return acceptsInput_; }
    void SetAcceptsInput(bool accepts) { acceptsInput_ = accepts; }

private:
    void OnCreate() override;
    void OnFrame() override;
    float Steering();

    Ref<MotorcycleBodyTest> motorcycle_;
    bool acceptsInput_ = true;
    float turnValue_ = 0;
    int currentTouchID_ = -1;
    Vec2 touchStartPos_{};
};

}  // namespace velo
