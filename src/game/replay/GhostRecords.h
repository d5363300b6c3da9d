#pragma once

#include <string>
#include <vector>

#include "engine/scene/Object.h"

namespace velo {

// What a level file holds of a recorded rider.

/// `ConfiguredItem` texts.
struct SavedMotorcycleConfig {
    std::string character, motorcycle;

    bool operator==(const SavedMotorcycleConfig&) const = default;
};

/// The rider at one step.
struct SavedMotorcycleState {
    float turnValue = 0;  ///< Smoothed steering, -1..1.
    Vec3 velocity;
    float speed = 0;
    int points = 0;  ///< The run's score so far.
    bool alive = false;
    bool isBraking = false;
    bool isBoosting = false;

    bool operator==(const SavedMotorcycleState&) const = default;
};

/// An object's pose at one step.
struct SavedState {
    static SavedState Of(const Object& object) { return {object.LocalPosition(), object.LocalRotation()}; }

    Vec3 localPosition;
    Quat localRotation;

    bool operator==(const SavedState&) const = default;
};

/// One object's pose at every step.
struct TransformSnapshot {
    std::vector<SavedState> snapshots;

    bool operator==(const TransformSnapshot&) const = default;
};

}  // namespace velo
