#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/scene/Object.h"

namespace velo {

using SharedController = std::shared_ptr<const AnimatorController>;

/// How a rider sits on a bike.
struct Posture {
    Vec3 hips{0, 0.97f, 0.3f};
    float stoop = 38;  ///< Degrees forward.
};

/// A rider and a bike are separate models, which lean and rear as one because each hangs from these same pivots and
/// plays the same tracks on them. Gives the object to build under.
Object& AddPivots(Object& root);

SharedController RiderController(const Posture& posture);
SharedController BikeController();
SharedController RagdollController();

}  // namespace velo
