#pragma once

namespace velo {

class PhysicsSystem;

/// Says which layers meet. All other pairs pass through each other; rays and sphere checks go by their own masks.
void SetUpLayerMatrix(PhysicsSystem& physics);

}  // namespace velo
