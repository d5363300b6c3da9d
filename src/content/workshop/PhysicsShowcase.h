#pragma once

namespace velo {

/// The scene "Physics Showcase": a crash dummy is thrown at a parked car, again and again.
void RegisterPhysicsShowcase();

}  // namespace velo
