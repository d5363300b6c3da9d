#pragma once

#include <span>

#include "engine/physics/Collider.h"

namespace velo {

/// Two solid colliders have begun to touch, or still touch. Valid only during `OnCollision` and `OnCollisionStay`.
struct Collision {
    Collider& own;
    Collider& other;
    /// The other body's velocity less this one's, just before the impact, the sliding part included.
    Vec3 relativeVelocity;
    std::span<const ContactPoint> contacts;  ///< At least one.
};

}  // namespace velo
