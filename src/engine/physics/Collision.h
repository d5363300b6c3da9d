#pragma once

#include <span>

#include "engine/physics/Collider.h"

namespace velo {

/// Two solid colliders have begun to touch. Valid only during `OnCollision`.
struct Collision {
    Collider& own;
    Collider& other;
    /// The other body's velocity less this one's, just before the impact, the sliding part included.
    Vec3 relativeVelocity;
    std::span<const ContactPoint> contacts;  ///< At least one.
};

}  // namespace velo
